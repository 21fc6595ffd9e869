#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixerAsset.h"
#include "Engine/Audio/Decibels.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Content/Resources.h"
#include "Support/TestWorld.h"

namespace {

/// The largest change of slope between neighbouring samples of one channel: small for tones and soft noise,
/// large where the wave jumps, which is heard as a click. The wrap from the last sample to the first counts
/// when the clip loops.
float LargestKink(const AudioClip& clip, int channel, bool loops) {
    const int64_t frames = clip.Frames();
    const auto at = [&](int64_t frame) { return clip.Sample((frame % frames + frames) % frames, channel); };
    float largest = 0.0f;
    for (int64_t frame = loops ? 0 : 2; frame < frames; ++frame)
        largest = std::max(largest, std::abs(at(frame) - 2.0f * at(frame - 1) + at(frame - 2)));
    return largest;
}

class SoundContentTest : public TestWorld {};

TEST_F(SoundContentTest, EverySoundIsSoftCleanAndUnclipped) {
    constexpr float HighestPeakDb = -1.0f;
    constexpr float LargestClickFree = 0.1f;
    constexpr float SilentEdge = 1e-3f;
    const std::vector<std::string> names = Resources::Names("sounds/");
    ASSERT_GE(names.size(), 5u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = *Resources::Load<SoundClip>(name)->Samples();
        // Music and the hums of machines loop: they have no silent edges, only a seam without a click.
        const bool music = name.starts_with("sounds/music/");
        const bool loops = music || name.starts_with("sounds/loops/");
        float peak = 0.0f;
        for (float sample : clip.Samples())
            peak = std::max(peak, std::abs(sample));
        EXPECT_LE(GainToDb(peak), HighestPeakDb + 1e-3f);
        for (int channel = 0; channel < clip.Channels(); ++channel) {
            EXPECT_LT(LargestKink(clip, channel, loops), LargestClickFree) << "channel " << channel;
            if (!loops) {
                EXPECT_LT(std::abs(clip.Sample(0, channel)), SilentEdge);
                EXPECT_LT(std::abs(clip.Sample(clip.Frames() - 1, channel)), SilentEdge);
            }
        }
        if (music)
            EXPECT_GE(clip.Length(), 30.0) << "a tune lasts half a minute or more before it comes round";
        else
            EXPECT_LE(clip.Length(), 2.0) << "effects and hums are short";
    }
}

TEST_F(SoundContentTest, TheGamesMixerHasTheGroupsParametersAndSnapshotsTheSoundManagerNames) {
    const AudioMixerAsset& mixer = *Resources::Load<AudioMixerAsset>("AudioMixer");
    for (const char* snapshot : {"Music1", "Music2", "Music1Lowpass", "Music2Lowpass"})
        EXPECT_NE(mixer.FindSnapshot(snapshot), nullptr) << snapshot;
    EXPECT_EQ(mixer.Parameters().at("MasterVolume"), "Master");
    EXPECT_EQ(mixer.Parameters().at("BgmVolume"), "Master/BGM");
    EXPECT_EQ(mixer.Parameters().at("SfxVolume"), "Master/SFX");
    std::vector<std::string> paths;
    for (const SnapshotGroup& group : mixer.Groups())
        paths.push_back(group.path);
    for (const char* path : {"Master/BGM/MusicAdd", "Master/SFX/Effects", "Master/SFX/FadeBgm", "Master/SFX/FadeAll"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
}

} // namespace
