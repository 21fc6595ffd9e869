/*
 * Checks the parser that turns recipe text into a SoundRecipe. One test reads a recipe that uses
 * layers, instruments and tracks together and compares the parsed values, including those the
 * parser has to derive. The other feeds it one mistake at a time and checks the place and reason
 * carried by the RecipeError.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Audio/SoundRecipe.h"

namespace {
// The text holds a // comment, so the parser has to accept comments inside the JSON.
TEST(SoundRecipeTest, ReadsEveryFieldOfAHandWrittenRecipe) {
    const SoundRecipe recipe = ParseSoundRecipe(R"({
        // a chime over a little tune
        "stereo": true, "length": 2, "loop": true, "peak": -3, "seed": 7, "tempo": 90,
        "instruments": {
            "bell": { "wave": "triangle", "envelope": { "attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.4 },
                      "sweep": { "semitones": -1, "time": 0.05 }, "gain": -6 }
        },
        "layers": [
            { "wave": "sine", "frequency": 880, "start": 0.1, "duration": 0.2, "pan": -0.5,
              "sweep": { "to": 440, "time": 0.1 }, "filter": { "type": "lowpass", "cutoff": 3000, "q": 1.5 } }
        ],
        "tracks": [ { "instrument": "bell", "start": 1, "gain": -2, "pan": 0.25, "notes": "C4+E4+G4:2 | r:1/2 Bb3:0.5 F#5" } ]
    })",
                                                "chime.sound");

    EXPECT_TRUE(recipe.stereo);
    EXPECT_EQ(recipe.length, 2.0f);
    EXPECT_TRUE(recipe.loop);
    EXPECT_EQ(recipe.peakDb, -3.0f);
    EXPECT_EQ(recipe.seed, 7u);
    EXPECT_EQ(recipe.tempo, 90.0f);

    ASSERT_EQ(recipe.instruments.size(), 1u);
    const SoundTimbre& bell = recipe.instruments[0].second;
    EXPECT_EQ(recipe.instruments[0].first, "bell");
    EXPECT_EQ(bell.wave, SoundWave::Triangle);
    EXPECT_EQ(bell.envelope.sustain, 0.3f);
    EXPECT_EQ(bell.envelope.release, 0.4f);
    // An instrument gives its sweep directly in semitones, while the layer below gives an end
    // frequency that has to be converted.
    EXPECT_EQ(bell.sweepSemitones, -1.0f);
    EXPECT_EQ(bell.gainDb, -6.0f);

    ASSERT_EQ(recipe.layers.size(), 1u);
    const SoundLayer& layer = recipe.layers[0];
    EXPECT_EQ(layer.frequencyHz, 880.0f);
    EXPECT_EQ(layer.start, 0.1f);
    EXPECT_EQ(layer.pan, -0.5f);
    // 12 * log2(440 / 880) = -12.
    EXPECT_FLOAT_EQ(layer.timbre.sweepSemitones, -12.0f) << "a sweep to half the frequency is an octave down";
    EXPECT_EQ(layer.timbre.filter.kind, SoundFilter::Kind::LowPass);
    EXPECT_EQ(layer.timbre.filter.q, 1.5f);

    ASSERT_EQ(recipe.tracks.size(), 1u);
    const std::vector<SoundNote>& notes = recipe.tracks[0].notes;
    // The chord, the rest and the two single notes make four entries; the bar sign adds none.
    ASSERT_EQ(notes.size(), 4u);
    // Keys are MIDI numbers with C4 at 60, so E4 is 64 and G4 is 67.
    EXPECT_EQ(notes[0].keys, (std::vector<int>{60, 64, 67}));
    // The first note takes the track's own start of 1 beat, and later ones follow from there: the
    // chord lasts until 3, the rest until 3.5, and Bb3 until 4.
    EXPECT_EQ(notes[0].startBeats, 1.0f);
    EXPECT_EQ(notes[0].beats, 2.0f);
    // A rest stays in the list as a note without keys, which is how it moves the following notes
    // along.
    EXPECT_TRUE(notes[1].keys.empty());
    EXPECT_EQ(notes[1].beats, 0.5f);
    EXPECT_EQ(notes[2].keys, std::vector<int>{58});
    EXPECT_EQ(notes[2].startBeats, 3.5f);
    EXPECT_EQ(notes[3].keys, std::vector<int>{78});
    // F#5 is written without a length and gets one beat.
    EXPECT_EQ(notes[3].beats, 1.0f);
}

struct ErrorCase {
    const char* text;
    // A line and column for a syntax error, otherwise the path of the field, or "top level" when
    // no single field is to blame.
    const char* place;
    const char* reason; ///< a part of it
};

void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.text;
}

class RecipeErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(RecipeErrorTest, MistakeIsReportedWithItsPlaceAndReason) {
    const ErrorCase& c = GetParam();
    try {
        ParseSoundRecipe(c.text, "pop.sound");
        // FAIL returns from the test rather than throwing, so the handler below never sees it.
        FAIL() << "no error for " << c.text;
    } catch (const RecipeError& error) {
        EXPECT_EQ(error.Place(), c.place);
        EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.Reason();
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the message begins with the file name and the place.
        EXPECT_EQ(std::string(error.what()).rfind("pop.sound: " + std::string(c.place) + ": ", 0), 0u) << error.what();
    }
}

// Lines and columns count from 1, and comment lines count too: the second comma of the first case
// is character 30. List indices in a path count from 0, so layers[1] is the second layer, but
// notes are numbered from 1. A sweep's "to" is refused in an instrument, which has no frequency of
// its own to measure it from. The length error arises without a "length" field: 200 + 200 = 400 s
// exceeds the limit of 300.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, RecipeErrorTest,
    testing::Values(
        ErrorCase{"{\"layers\": [ {\"wave\": \"sine\",, } ]}", "line 1, column 30", "syntax error"},
        ErrorCase{"{\n  // a pop\n  \"layers\": [ { \"wave\": \"sine\" }\n}", "line 4, column 1", "syntax error"},
        ErrorCase{R"({"layers": [{}, {"wave": "sine", "frequncy": 440}]})", "layers[1].frequncy", "unknown field"},
        ErrorCase{R"({"layers": [{"frequency": "high"}]})", "layers[0].frequency", "expected a number, found string"},
        ErrorCase{R"({"layers": [{"envelope": {"sustain": 2}}]})", "layers[0].envelope.sustain", "out of range 0 .. 1"},
        ErrorCase{R"({"layers": [{"wave": "sinus"}]})", "layers[0].wave", "unknown wave 'sinus'"},
        ErrorCase{R"({"layers": [{"filter": {"type": "lowpass"}}]})", "layers[0].filter.cutoff", "missing"},
        ErrorCase{R"({"layers": {"wave": "sine"}})", "layers", "expected a list"},
        ErrorCase{R"({"instruments": {"bell": {"sweep": {"to": 440}}}, "layers": [{}]})", "instruments.bell.sweep.to",
                  "unknown field"},
        ErrorCase{R"({"instruments": {"bell": {}}, "tracks": [{"instrument": "bell", "notes": "C4 E4:2 H4"}]})",
                  "tracks[0].notes", "note 3 'H4'"},
        ErrorCase{R"({"instruments": {"bell": {}}, "tracks": [{"instrument": "bell", "notes": "C4:0"}]})",
                  "tracks[0].notes", "note 1 'C4:0'"},
        ErrorCase{R"({"tracks": [{"instrument": "harp", "notes": "C4"}]})", "tracks[0].instrument",
                  "no instrument 'harp'"},
        ErrorCase{R"({"seed": -1, "layers": [{}]})", "seed", "whole number"},
        ErrorCase{R"({"layers": [{"start": 200, "duration": 200}]})", "length", "at most 300 s"},
        ErrorCase{R"({"tempo": 120})", "top level", "nothing to play"}));
} // namespace
