// quillory-sound-render RECIPE.sound.json... --out DIR [--repeat N]
// Renders each recipe as the game does when it loads it, and writes DIR/<name>.wav as 32-bit float samples at the
// mixer's rate. --repeat plays the clip N times in a row, to hear whether a loop's seam clicks.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Audio/SoundSynth.h"

namespace {

// Exit codes. BadRecipe covers a recipe that cannot be read as well as one that does not parse.
constexpr int BadArguments = 1;
constexpr int BadRecipe = 2;
constexpr int WriteFailed = 3;
constexpr int MaxRepeat = 16;

struct Options {
    std::vector<std::filesystem::path> recipes;
    std::filesystem::path out;
    int repeat = 1;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            options.out = argv[++i];
        } else if (arg == "--repeat" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, and the lower limit then rejects it; "3x"
            // counts as 3.
            options.repeat = std::atoi(argv[++i]);
            if (options.repeat < 1 || options.repeat > MaxRepeat)
                return std::nullopt;
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            options.recipes.emplace_back(arg);
        }
    }
    if (options.recipes.empty() || options.out.empty())
        return std::nullopt;
    return options;
}

// Writes the value's bytes as they lie in memory, so T sets the width of the field. Callers name T
// outright, since a wider type would shift every field after it.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// A WAVE file of IEEE float samples, little-endian as every machine we build on.
bool WriteWave(const std::filesystem::path& path, const AudioClip& clip, int repeat) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    constexpr uint16_t FloatFormat = 3;
    // Sixteen bytes of format fields plus the two-byte extension size, written below as 0.
    constexpr uint32_t FormatBytes = 18;
    constexpr uint32_t FactBytes = 4;
    const auto channels = static_cast<uint16_t>(clip.Channels());
    const auto dataBytes = static_cast<uint32_t>(clip.Samples().size() * sizeof(float) * repeat);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own first eight bytes: the form name, then each chunk
    // with its eight-byte header. With 16000 data bytes it is 4 + 26 + 12 + 16008 = 16050, and the
    // file is 16058 bytes long.
    Put<uint32_t>(out, 4 + (8 + FormatBytes) + (8 + FactBytes) + (8 + dataBytes));
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, FormatBytes);
    Put<uint16_t>(out, FloatFormat);
    Put<uint16_t>(out, channels);
    Put<uint32_t>(out, AudioSampleRate);
    Put<uint32_t>(out, AudioSampleRate * channels * sizeof(float));
    // One frame holds a float per channel, so 8 bytes in stereo; the bytes per second above are
    // this times the sample rate.
    Put<uint16_t>(out, static_cast<uint16_t>(channels * sizeof(float)));
    Put<uint16_t>(out, 32);
    Put<uint16_t>(out, 0);
    out.write("fact", 4);
    Put<uint32_t>(out, FactBytes);
    // Counts frames, not single samples, and includes the repeats, so that it agrees with the size
    // of the data.
    Put<uint32_t>(out, static_cast<uint32_t>(clip.Frames() * repeat));
    out.write("data", 4);
    Put<uint32_t>(out, dataBytes);
    for (int pass = 0; pass < repeat; ++pass)
        out.write(reinterpret_cast<const char*>(clip.Samples().data()),
                  static_cast<std::streamsize>(clip.Samples().size() * sizeof(float)));
    return static_cast<bool>(out);
}

// Cuts at the first dot: "pop.sound.json" gives "pop", and a name without a dot stays whole.
// Recipes that share this part write to the same wave file, so the later one replaces the earlier.
std::string RecipeName(const std::filesystem::path& recipe) {
    std::string name = recipe.filename().string();
    return name.substr(0, name.find('.'));
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: quillory-sound-render RECIPE.sound.json... --out DIR [--repeat 1-%d]\n",
                     MaxRepeat);
        return BadArguments;
    }
    std::error_code error;
    // The error is not looked at here: if the directory could not be made, WriteWave fails to open
    // its file and that is reported.
    std::filesystem::create_directories(options->out, error);
    for (const std::filesystem::path& recipe : options->recipes) {
        std::ifstream in(recipe);
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves the stream failed, while an empty one marks only
        // text and goes on to the parser.
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", recipe.c_str());
            return BadRecipe;
        }
        // The first failure ends the run, and waves already written for earlier recipes stay.
        try {
            const std::string name = RecipeName(recipe);
            const AudioClip clip = RenderSound(ParseSoundRecipe(text.str(), recipe.string()), name);
            const std::filesystem::path wave = options->out / (name + ".wav");
            if (!WriteWave(wave, clip, options->repeat)) {
                std::fprintf(stderr, "%s: cannot be written\n", wave.c_str());
                return WriteFailed;
            }
            std::printf("%s: %.3f s, %s\n", wave.c_str(), clip.Length(), clip.Channels() == 2 ? "stereo" : "mono");
        } catch (const RecipeError& mistake) {
            std::fprintf(stderr, "%s\n", mistake.what());
            return BadRecipe;
        }
    }
    return 0;
}
