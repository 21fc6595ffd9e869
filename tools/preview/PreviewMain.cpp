/*
 * Turns command-line names into one PNG of rendered pictures. Parse fills an Options,
 * PreviewCatalog gives the subjects for each name, and a world with a RenderSystem on an offscreen
 * device draws them. Control then goes to DrawThrough for a single camera view or to DrawSheet for
 * a grid, and either result is saved to the same output path. Exit code 2 means bad arguments, a
 * name that cannot be used or a camera that is not there; 1 means that the work itself failed.
 */
#include "Engine/Content/ContentError.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/World.h"
#include "PreviewCatalog.h"
#include "PreviewSheet.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

constexpr const char* Usage = "usage: quillory-preview NAME... --out FILE.png [--cell PIXELS] [--columns N] "
                              "[--time SECONDS] [--content DIR] [--through CAMERA]\n"
                              "  NAME is a test shape, a template, scene or model of the content folder, a folder of "
                              "it (models, templates/items), or a recipe file.\n"
                              "  --time is how long particle systems and animators play before their picture (1 s).\n"
                              "  --through draws the first NAME alone through its camera at that path, as the game "
                              "screen shows it.\n";

struct Options {
    std::vector<std::string> names;
    std::string out;
    std::string content;
    std::string through;
    SheetLayout layout;
};

// Reads the whole text as a number from low to high, both included. from_chars must stop at the
// very end, so "360px" and an empty text fail, and a NaN fails the range test. A number out of
// range, such as 5000 for --cell, is still stored in value, so a caller must drop it on false, as
// Parse does by giving up its Options.
template <class Number>
bool ParseNumber(const char* text, Number low, Number high, Number& value) {
    std::string_view view(text);
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() && value >= low && value <= high;
}

// An option that comes last without its value falls through to the "--" test, which rejects it.
// Values are taken as they come, so "--out --cell" names the output file "--cell". A repeated
// option keeps its last value, while plain names add up in the order given.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue)
            options.out = argv[++i];
        else if (arg == "--through" && hasValue)
            options.through = argv[++i];
        else if (arg == "--content" && hasValue)
            options.content = argv[++i];
        else if (arg == "--cell" && hasValue) {
            if (!ParseNumber(argv[++i], 32, 2048, options.layout.cell))
                return std::nullopt;
        } else if (arg == "--columns" && hasValue) {
            if (!ParseNumber(argv[++i], 1, 64, options.layout.columns))
                return std::nullopt;
        } else if (arg == "--time" && hasValue) {
            if (!ParseNumber(argv[++i], 0.0f, 30.0f, options.layout.particleSeconds))
                return std::nullopt;
        } else if (arg.starts_with("--"))
            return std::nullopt;
        else
            options.names.emplace_back(arg);
    }
    if (options.names.empty() || options.out.empty())
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!options->content.empty())
        setenv("QUILLORY_CONTENT", options->content.c_str(), 1);
    Resources::SetFallbackRoot(QUILLORY_SOURCE_CONTENT);
    try {
        World world;
        Resources::InstallSceneBuilder(world);
        PreviewCatalog catalog;
        std::vector<PreviewSubject> subjects;
        // All names are resolved before a device is made, so a mistyped one ends the run before
        // any drawing. Each name must give at least one subject, which is why subjects.front()
        // below has an element.
        for (const std::string& name : options->names) {
            std::vector<PreviewSubject> found;
            // Caught inside the loop so that the message can show which name failed, and so that
            // the run ends with 2 instead of the 1 of the outer catch.
            try {
                found = catalog.Find(name);
            } catch (const ContentError& error) {
                std::fprintf(stderr, "quillory-preview: '%s': %s\n", name.c_str(), error.what());
                return 2;
            }
            if (found.empty()) {
                std::fprintf(stderr, "quillory-preview: unknown name '%s': give %s\n", name.c_str(),
                             PreviewCatalog::Kinds().c_str());
                return 2;
            }
            subjects.insert(subjects.end(), found.begin(), found.end());
        }
        world.AddSystem(std::make_unique<RenderSystem>());
        RenderSystem& renderer = *world.GetSystem<RenderSystem>();
        auto device = GraphicsDevice::CreateOffscreen({options->layout.cell, options->layout.cell});
        if (!device) {
            std::fputs("quillory-preview: no GL ES 3.0 context can be made here\n", stderr);
            return 1;
        }
        renderer.SetDevice(std::move(device));
        // Only the first subject is drawn here, and the cell size becomes the picture's width. The
        // rest of the layout is not passed on, so --columns and --time change nothing in this
        // mode.
        if (!options->through.empty()) {
            std::optional<Image> picture =
                DrawThrough(renderer, subjects.front(), options->through, options->layout.cell);
            if (!picture) {
                std::fprintf(stderr, "quillory-preview: no camera at '%s'\n", options->through.c_str());
                return 2;
            }
            if (!SaveImagePng(*picture, options->out)) {
                std::fprintf(stderr, "quillory-preview: cannot write '%s'\n", options->out.c_str());
                return 1;
            }
            std::printf("wrote %s (%d x %d)\n", options->out.c_str(), picture->width, picture->height);
            return 0;
        }
        Sheet sheet = DrawSheet(renderer, subjects, options->layout);
        for (const SheetEntry& entry : sheet.entries)
            std::printf("%s: %lld triangles, %d draw calls\n", entry.name.c_str(),
                        static_cast<long long>(entry.triangles), entry.drawCalls);
        // A missing font is only reported: the sheet is still saved and the exit code stays 0.
        if (!sheet.labelled)
            std::fputs("quillory-preview: the font Dosis-ExtraBold.otf is not installed, so cells have no labels\n",
                       stderr);
        if (!SaveImagePng(sheet.image, options->out)) {
            std::fprintf(stderr, "quillory-preview: cannot write '%s'\n", options->out.c_str());
            return 1;
        }
        std::printf("wrote %s (%d x %d)\n", options->out.c_str(), sheet.image.width, sheet.image.height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillory-preview: %s\n", error.what());
        return 1;
    }
    return 0;
}
