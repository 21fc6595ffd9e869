/*
 * Renders short recipes to clips and measures the samples instead of comparing them with stored
 * audio. Text goes through ParseSoundRecipe and RenderSound, and the result is copied to a plain
 * vector for the measuring helpers. Tones are judged by the strength of single frequencies, noise
 * by how much neighbouring samples differ, and loops and panning by looking at particular
 * stretches or channels.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/Decibels.h"
#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Audio/SoundSynth.h"

#include "Engine/Audio/AudioTestSupport.h"

namespace {
// Copies the samples, so the result stays valid when the clip passed in is a temporary.
std::vector<float> Samples(const AudioClip& clip) {
    return {clip.Samples().begin(), clip.Samples().end()};
}

AudioClip Render(const std::string& text) {
    return RenderSound(ParseSoundRecipe(text, "test.sound"), "test");
}

/// Mean squared step between neighbouring samples over the mean square: about 2 for white noise, near 0 for a
/// signal without highs.
double Roughness(const std::vector<float>& samples) {
    double steps = 0.0, power = 0.0;
    // Starts at 1 because each step needs a predecessor. Silence would give 0 / 0, a NaN that
    // fails both bounds in NoiseTest.
    for (size_t i = 1; i < samples.size(); ++i) {
        steps += std::pow(samples[i] - samples[i - 1], 2.0);
        power += std::pow(samples[i], 2.0);
    }
    return steps / power;
}

struct WaveCase {
    const char* wave;
    // The first Fourier coefficient of the ideal wave: about 1.27 for a square, 0.81 for a
    // triangle and 0.64 for a saw.
    double fundamental; ///< amplitude of the 440 Hz component over the peak
};

void PrintTo(const WaveCase& c, std::ostream* out) {
    *out << c.wave;
}

class ToneTest : public testing::TestWithParam<WaveCase> {};

TEST_P(ToneTest, ToneSoundsAtItsFrequencyAndStartsAndEndsInSilence) {
    const WaveCase& c = GetParam();
    // Doubled braces come out of fmt as single ones; only the lone pair takes the wave name.
    const AudioClip clip = Render(fmt::format(R"({{"layers": [{{"wave": "{}", "frequency": 440, "duration": 0.5,
        "envelope": {{"attack": 0.01, "release": 0.1}}}}]}})",
                                              c.wave));
    const std::vector<float> samples = Samples(clip);

    EXPECT_EQ(clip.Channels(), 1);
    // The release is added after the duration: 0.5 + 0.1 s.
    EXPECT_NEAR(clip.Length(), 0.6, 1e-9);
    // The recipe names no peak, so this is the default level of -1 dB.
    EXPECT_NEAR(Peak(samples), DbToGain(-1.0f), 1e-6) << "normalised to the peak level";
    // The window from 0.1 to 0.35 s lies after the attack and before the release at 0.5 s. It
    // holds 110 whole cycles of 440 Hz, so the overtones cancel out of the sum.
    const size_t middle = static_cast<size_t>(Frames(0.1));
    const size_t span = static_cast<size_t>(Frames(0.25));
    const double at440 = ToneAmplitude(samples, 440, middle, span) / Peak(samples);
    EXPECT_NEAR(at440, c.fundamental, 0.03);
    EXPECT_LT(ToneAmplitude(samples, 470, middle, span), 0.05 * at440);
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Waves, ToneTest,
                         testing::Values(WaveCase{"sine", 1.0}, WaveCase{"square", 4.0 / std::numbers::pi},
                                         WaveCase{"triangle", 8.0 / (std::numbers::pi * std::numbers::pi)},
                                         WaveCase{"saw", 2.0 / std::numbers::pi}));

TEST(SoundSynthTest, SweepGlidesToItsEndFrequencyAndHolds) {
    const std::vector<float> samples = Samples(Render(R"({"layers": [{"frequency": 880, "duration": 0.4,
        "sweep": {"to": 440, "time": 0.1}}]})"));
    // The glide is over at 0.1 s and the tone lasts until 0.4 s, so this window from 0.15 to 0.35
    // s sees only the held end frequency.
    const size_t start = static_cast<size_t>(Frames(0.15));
    const size_t span = static_cast<size_t>(Frames(0.2));
    EXPECT_GT(ToneAmplitude(samples, 440, start, span), 20.0 * ToneAmplitude(samples, 880, start, span));
}

TEST(SoundSynthTest, NotesFollowTheTempoOneAfterTheOther) {
    const AudioClip clip = Render(R"({"tempo": 120, "instruments": {"flute": {"envelope": {"release": 0.02}}},
        "tracks": [{"instrument": "flute", "notes": "A4 E5:2"}]})");
    const std::vector<float> samples = Samples(clip);
    // At tempo 120 a beat is 0.5 s: one beat and two beats make 1.5 s, plus the release of the
    // last note.
    EXPECT_NEAR(clip.Length(), 1.5 + 0.02, 1e-9);

    const auto span = static_cast<size_t>(Frames(0.4));
    // A4 ends at 0.5 s and its release at 0.52 s, so from 0.55 s on only E5, at 659.26 Hz, is
    // left.
    const auto second = static_cast<size_t>(Frames(0.55));
    EXPECT_GT(ToneAmplitude(samples, 440, 0, span), 20.0 * ToneAmplitude(samples, 659.26, 0, span));
    EXPECT_GT(ToneAmplitude(samples, 659.26, second, span), 20.0 * ToneAmplitude(samples, 440, second, span));
}

struct NoiseCase {
    const char* layer;
    double leastRoughness;
    double mostRoughness;
};

void PrintTo(const NoiseCase& c, std::ostream* out) {
    *out << c.layer;
}

class NoiseTest : public testing::TestWithParam<NoiseCase> {};

TEST_P(NoiseTest, NoiseHasTheSpectrumOfItsKindAndFilter) {
    const NoiseCase& c = GetParam();
    const std::string text = fmt::format(R"({{"seed": 3, "layers": [{}]}})", c.layer);
    const std::vector<float> samples = Samples(Render(text));

    const double roughness = Roughness(samples);
    EXPECT_GE(roughness, c.leastRoughness);
    EXPECT_LE(roughness, c.mostRoughness);
    // The text is parsed and rendered afresh, so any random state carried over between renders
    // would show here.
    EXPECT_EQ(samples, Samples(Render(text))) << "the same recipe renders the same samples";
}

// Independent neighbours give white noise a ratio near 2. Pink noise has weaker highs and falls
// below that, and a low-pass brings it near 0. A high-pass pushes it up towards 4, the value for a
// signal that flips its sign at every sample.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoiseTest,
    testing::Values(
        NoiseCase{R"({"wave": "white", "duration": 1})", 1.8, 2.2},
        NoiseCase{R"({"wave": "pink", "duration": 1})", 0.0, 0.6},
        NoiseCase{R"({"wave": "white", "duration": 1, "filter": {"type": "lowpass", "cutoff": 500}})", 0.0, 0.01},
        NoiseCase{R"({"wave": "pink", "duration": 1, "filter": {"type": "highpass", "cutoff": 8000}})", 1.0, 4.0}));

// The layer sounds from 0.3 to 0.5 s and its release runs on to 0.7 s. The clip keeps its length
// of 0.5 s, so the last 0.2 s must be mixed into its beginning.
TEST(SoundSynthTest, LoopWrapsItsTailRoundToTheStart) {
    const AudioClip clip = Render(R"({"loop": true, "length": 0.5,
        "layers": [{"frequency": 500, "start": 0.3, "duration": 0.2, "envelope": {"release": 0.2}}]})");
    const std::vector<float> samples = Samples(clip);

    EXPECT_NEAR(clip.Length(), 0.5, 1e-9);
    EXPECT_GT(Peak({samples.begin(), samples.begin() + Frames(0.1)}), 0.2) << "the release sounds at the start";
    // The steepest step between neighbouring samples of a 500 Hz sine of amplitude 1. When the
    // clip repeats, its last and first samples are neighbours and must keep to it.
    const float maxStep = 2.0f * std::numbers::pi_v<float> * 500.0f / AudioSampleRate;
    EXPECT_LT(std::abs(samples.front() - samples.back()), maxStep) << "no seam where the clip wraps";
}

TEST(SoundSynthTest, StereoLayersArePanned) {
    const AudioClip clip = Render(R"({"stereo": true, "layers": [{"frequency": 300, "pan": -1}]})");
    const std::vector<float> samples = Samples(clip);

    ASSERT_EQ(clip.Channels(), 2);
    // Samples alternate left and right, so a stride of 2 from 0 reads the left channel and from 1
    // the right. The count of 0 means up to the end.
    EXPECT_GT(ToneAmplitude(samples, 300, 0, 0, 2), 0.1);
    EXPECT_EQ(ToneAmplitude(samples, 300, 1, 0, 2), 0.0);
}
} // namespace
