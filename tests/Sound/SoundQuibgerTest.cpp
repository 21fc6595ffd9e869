/*
 * Drives the sound manager with generated tones and checks what reaches the listener, the mixer
 * and the sources. Tests call the manager, step frames so that fades, ducking and snapshots can
 * move, then measure how strongly one frequency is heard. Listen steps the world as well, so a
 * measurement also moves time on. The tones are multiples of 60 Hz: at 60 frames a second one
 * frame holds whole cycles of each, 8 of 480 Hz and 12 of 720 Hz.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Audio/AudioMixerAsset.h"
#include "SoundWorld.h"

namespace {

using DuckType = SoundQuibger::DuckType;
using PlayMode = SoundQuibger::PlayMode;

class SoundQuibgerTest : public SoundWorld {};

TEST_F(SoundQuibgerTest, TemplateAndTheGamesMixerGiveEveryGroupAndOutliveSceneChanges) {
    SoundQuibger& manager = Manager();
    EXPECT_EQ(SoundQuibger::Instance(), &manager);
    ASSERT_NE(manager.Mixer(), nullptr);
    EXPECT_EQ(manager.Mixer()->Name(), "settings/AudioMixer");
    EXPECT_TRUE(manager.Enabled());
    const AudioMixer& mixer = audio.Mixer();
    EXPECT_EQ(manager.MusicGroup(), mixer.FindGroup("Master/BGM/MusicAdd"));
    EXPECT_EQ(manager.SfxGroup(), mixer.FindGroup("Master/SFX/Effects"));
    EXPECT_EQ(manager.SfxDuckMusicGroup(), mixer.FindGroup("Master/SFX/FadeBgm"));
    EXPECT_EQ(manager.SfxDuckAllGroup(), mixer.FindGroup("Master/SFX/FadeAll"));
    // Two groups that are both missing would compare equal above, so each must also hold a value.
    for (auto group :
         {manager.MusicGroup(), manager.SfxGroup(), manager.SfxDuckMusicGroup(), manager.SfxDuckAllGroup()})
        EXPECT_TRUE(group.has_value());
    EXPECT_TRUE(Source("Sfx").IgnorePause()) << "sources play on through the listener pause by default";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    Step();
    // The first scene is unloaded once another is active, and three frames give the unload time to
    // run; the manager must not go with it.
    Scene& first = world.ActiveScene();
    world.SetActiveScene(world.CreateScene("Next"));
    world.UnloadSceneAsync(first);
    Step(3);
    EXPECT_EQ(SoundQuibger::Instance(), &manager);
}

struct MissingCase {
    std::vector<std::string> without;
    std::vector<std::string> errors;
    std::string warning;
    bool enabled;
};

void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << "without";
    for (const std::string& name : c.without)
        *out << " " << name;
}

class MissingSourceTest : public SoundWorld, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSourceTest, MissingSourcesAreReportedAndOnlyTheCriticalOnesDisableTheManager) {
    const MissingCase& c = GetParam();
    for (const std::string& error : c.errors)
        log.Expect(error);
    SoundQuibger& manager = MakeManager(c.without);
    EXPECT_EQ(manager.Enabled(), c.enabled);
    if (!c.warning.empty()) {
        EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1);
    }
}

// One music source of the two missing is enough to disable the manager, as is the plain effect
// source. A missing ducking source costs a warning and leaves it enabled.
INSTANTIATE_TEST_SUITE_P(
    Templates, MissingSourceTest,
    testing::Values(
        MissingCase{{"Music2"},
                    {"[SoundQuibger] Missing music sources! Music features will be disabled.",
                     "[SoundQuibger] Critical components are missing! Check the template setup."},
                    "",
                    false},
        MissingCase{{"Sfx"},
                    {"[SoundQuibger] Missing SFX source! SFX features will be disabled.",
                     "[SoundQuibger] Critical components are missing! Check the template setup."},
                    "",
                    false},
        MissingCase{
            {"DuckBgm"}, {}, "[SoundQuibger] Missing duck BGM source! Duck BGM feature will be disabled.", true},
        MissingCase{
            {"DuckAll"}, {}, "[SoundQuibger] Missing duck all source! Duck all feature will be disabled.", true}));

struct VolumeCase {
    float volume;
    float db;
};

void PrintTo(const VolumeCase& c, std::ostream* out) {
    *out << "volume " << c.volume;
}

class VolumeTest : public SoundWorld, public testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeTest, VolumesAreWrittenAsDecibelsAndReadBack) {
    const VolumeCase& c = GetParam();
    SoundQuibger& manager = Manager();
    manager.SetMasterVolume(c.volume);
    manager.SetBgmVolume(c.volume);
    manager.SetSfxVolume(c.volume);
    for (const char* parameter : {"MasterVolume", "BgmVolume", "SfxVolume"})
        EXPECT_NEAR(*audio.Mixer().Parameter(parameter), c.db, 1e-4) << parameter;
    // The scale is linear in decibels: db = volume * 100 - 80, with the volume held to 0..1. So
    // 0.7 gives -10 dB and reads back as 0.7, while 1.4 gives 20 dB and reads back as 1.0, not as
    // the value that was set.
    const float readBack = (c.db + 80.0f) / 100.0f;
    EXPECT_NEAR(manager.MasterVolume(), readBack, 1e-6);
    EXPECT_NEAR(manager.BgmVolume(), readBack, 1e-6);
    EXPECT_NEAR(manager.SfxVolume(), readBack, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest,
                         testing::Values(VolumeCase{0.8f, 0.0f}, VolumeCase{0.7f, -10.0f}, VolumeCase{1.0f, 20.0f},
                                         VolumeCase{1.4f, 20.0f}, VolumeCase{0.0f, -80.0f}, VolumeCase{-0.2f, -80.0f}));

TEST_F(SoundQuibgerTest, MutedVolumesAreRememberedAndWrittenWhenUnmuted) {
    SoundQuibger& manager = Manager();
    manager.SetMuteMusic(true);
    manager.SetMuteSfx(true);
    // Setting a volume under mute must not reach the mixer yet. After the unmute 0.7 arrives as
    // 0.7 * 100 - 80 = -10 dB and 0.5 as -30 dB.
    manager.SetBgmVolume(0.7f);
    manager.SetSfxVolume(0.5f);
    EXPECT_EQ(*audio.Mixer().Parameter("BgmVolume"), SilenceDb);
    EXPECT_EQ(*audio.Mixer().Parameter("SfxVolume"), SilenceDb);
    EXPECT_TRUE(manager.MuteMusic());
    EXPECT_EQ(manager.GetMode(), PlayMode::Silence);

    manager.SetMuteMusic(false);
    manager.SetMuteSfx(false);
    EXPECT_NEAR(*audio.Mixer().Parameter("BgmVolume"), -10.0f, 1e-4);
    EXPECT_NEAR(*audio.Mixer().Parameter("SfxVolume"), -30.0f, 1e-4);
    // No music was started in this test, yet the mode is PlayingMusic once the mute is gone, so it
    // does not prove that a clip is sounding.
    EXPECT_EQ(manager.GetMode(), PlayMode::PlayingMusic);
}

class SfxMuteTest : public SoundWorld, public testing::WithParamInterface<DuckType> {};

TEST_P(SfxMuteTest, MutingEffectsSilencesEveryEffectSourceAndLeavesTheMusic) {
    SoundQuibger& manager = Manager();
    SoundClip& music = Tone(480, 10, "music");
    SoundClip& effect = Tone(720, 10, "effect");
    manager.PlayMusic(&music);
    Step(120);

    manager.PlaySfx(&effect, GetParam());
    Step(30);
    EXPECT_GT(Heard(Listen(1), 720), 0.3) << "the effect is heard before the mute";

    manager.SetMuteSfx(true);
    // Gives the ducking time to let go. The effect lasts 10 s and is not over yet, so in the
    // ducking cases a duck that followed the playing source instead of the heard sound would keep
    // the music below 1.0.
    Step(60);
    const std::vector<float> muted = Listen(1);
    EXPECT_LT(Heard(muted, 720), 1e-4);
    EXPECT_NEAR(Heard(muted, 480), 1.0, 0.01) << "the music plays on, no longer ducked by what nobody hears";

    manager.SetMuteSfx(false);
    Step(2);
    EXPECT_GT(Heard(Listen(1), 720), 0.3);
}

INSTANTIATE_TEST_SUITE_P(DuckTypes, SfxMuteTest,
                         testing::Values(DuckType::None, DuckType::MusicOnly, DuckType::AllSources));

TEST_F(SoundQuibgerTest, MusicCrossFadesFromTheOutgoingSourceToTheIncomingOne) {
    SoundQuibger& manager = Manager();
    SoundClip& first = Tone(480, 10, "first");
    SoundClip& second = Tone(720, 10, "second");
    AudioSource& deck1 = Source("Music1");
    AudioSource& deck2 = Source("Music2");

    manager.PlayMusic(&first);
    EXPECT_EQ(deck1.Clip(), &first);
    Step(120);
    EXPECT_NEAR(Heard(Listen(1), 480), 1.0, 0.01);
    manager.PlayMusic(&first);
    // About two seconds have been stepped, so a time above 2.0 rules out a restart, and the empty
    // second source rules out a fade to a new copy.
    EXPECT_GT(deck1.Time(), 2.0) << "the clip already playing goes on";
    EXPECT_EQ(deck2.Clip(), nullptr);

    manager.PlayMusic(&second);
    EXPECT_EQ(deck2.Clip(), &second);
    const int fadeFrames = int(std::lround(manager.TransitionTime() * 60));
    for (int frame = 1; frame <= fadeFrames; ++frame) {
        const std::vector<float> heard = Listen(1);
        // The fade is linear and a frame is heard as its average, so the expected level is taken
        // at the middle of the frame. With 60 fade frames, frame 1 gives 0.5 / 60 = 0.008 and
        // frame 30 gives 0.49; the two levels add up to 1.
        const double incoming = (frame - 0.5) / fadeFrames;
        EXPECT_NEAR(Heard(heard, 720), incoming, 0.01) << "frame " << frame;
        EXPECT_NEAR(Heard(heard, 480), 1.0 - incoming, 0.01) << "frame " << frame;
    }
    Step(1);
    EXPECT_FALSE(deck1.IsPlaying()) << "the idle source stops once the fade is over";
    EXPECT_TRUE(deck2.IsPlaying());
    EXPECT_TRUE(deck2.Loop());
    EXPECT_TRUE(manager.IsMusicPlaying());
    EXPECT_EQ(manager.GetMode(), PlayMode::PlayingMusic);

    manager.StopMusic();
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_EQ(deck2.Clip(), nullptr);
    EXPECT_EQ(manager.GetMode(), PlayMode::Silence);
}

TEST_F(SoundQuibgerTest, NoEffectPlaysMoreThanItsMostCopiesAtOnce) {
    SoundQuibger& manager = Manager();
    SoundClip& ding = Tone(720, 2.0, "ding");
    AudioSource& sfx = Source("Sfx");
    const double start = world.RealTime();

    // The calls fall at 0, 0.25, 0.5 and 0.75 s. The clip lasts 2 s, so the first three copies
    // still sound when the fourth is asked for.
    for (int call = 0; call < 4; ++call) {
        manager.PlaySfx(&ding);
        Step(15);
    }
    EXPECT_EQ(sfx.VoiceCount(), 3) << "the fourth call within a second is refused";

    // At 2.0 s the first copy is over and the second runs until 2.25 s: two are left, and the new
    // one makes three again.
    while (world.RealTime() < start + 2.0)
        Step();
    manager.PlaySfx(&ding);
    EXPECT_EQ(sfx.VoiceCount(), 3) << "the first copy has ended, so a new one plays";
    manager.PlaySfx(&Tone(960, 2.0, "other"));
    EXPECT_EQ(sfx.VoiceCount(), 4) << "the limit is per clip";
}

TEST_F(SoundQuibgerTest, MusicOnlyEffectsPlayOnThePlainSourceWithoutTheDuckingOne) {
    SoundQuibger& manager = MakeManager({"DuckBgm"});
    SoundClip& voice = Tone(720, 1.0, "voice");
    manager.PlaySfx(&voice, DuckType::MusicOnly);
    EXPECT_EQ(Source("Sfx").VoiceCount(), 1);
    manager.PlaySfx(&voice, DuckType::AllSources);
    EXPECT_EQ(Source("DuckAll").VoiceCount(), 1);
    manager.PlayVoice(&voice);
    // The earlier effect is still among the voices of Sfx, as no frame has passed. IsPlaying
    // leaves such voices out, so it would turn true only if the voice line had been played as the
    // source's own clip.
    EXPECT_FALSE(Source("Sfx").IsPlaying()) << "a voice needs the music-ducking source";
}

TEST_F(SoundQuibgerTest, VoiceLinesWaitTheirDelayOnTheMusicDuckingSource) {
    SoundQuibger& manager = Manager();
    SoundClip& line = Tone(720, 1.0, "line");
    AudioSource& duck = Source("DuckBgm");
    manager.PlayVoice(&line, 0.5f);
    // A delay of 0.5 s is 30 frames. The checks stand 3 frames before and 3 after it, so the start
    // need not fall on an exact frame.
    Step(27);
    EXPECT_EQ(duck.Time(), 0.0);
    Step(6);
    EXPECT_GT(duck.Time(), 0.0);
    manager.StopVoice();
    EXPECT_FALSE(duck.IsPlaying());
}

TEST_F(SoundQuibgerTest, LowpassSnapshotMufflesTheMusicAndComesBack) {
    SoundQuibger& manager = Manager();
    SoundClip& tune = Tone(240, 10, "low");
    SoundClip& treble = Tone(3840, 10, "high");
    const MixerGroupId musicBus = *manager.MusicGroup();
    manager.PlayMusic(&tune);
    // The high tone goes through the same source as the tune, so both pass the music group: 240 Hz
    // lies below the 700 Hz cutoff and 3840 Hz far above it.
    Source("Music1").PlayOnce(&treble);
    Step(120);
    EXPECT_NEAR(Heard(Listen(1), 3840), 1.0, 0.02);

    manager.Lowpass(true);
    Step(12);
    // Asked again halfway: a move begun anew here would have 12 frames left instead of the 24 the
    // check counts on.
    manager.Lowpass(true);
    Step(12);
    EXPECT_NEAR(audio.Mixer().Cutoff(musicBus), 700.0f, 1.0f) << "asking twice does not start the move again";
    const std::vector<float> muffled = Listen(1);
    EXPECT_LT(Heard(muffled, 3840), 0.05);
    EXPECT_GT(Heard(muffled, 240), 0.6);

    manager.Lowpass(false);
    Step(30);
    EXPECT_NEAR(audio.Mixer().Cutoff(musicBus), OpenCutoffHz, 1.0f);
    EXPECT_NEAR(Heard(Listen(1), 3840), 1.0, 0.02);
}

TEST_F(SoundQuibgerTest, MusicChangedWhileMuffledStaysMuffled) {
    SoundQuibger& manager = Manager();
    const MixerGroupId musicBus = *manager.MusicGroup();
    manager.PlayMusic(&Tone(240, 10, "first"));
    manager.Lowpass(true);
    Step(60);
    // The change moves to the other music source, and the mixer names a plain and a Lowpass
    // snapshot for both. The muffling has to follow the change, which is checked after 120 frames,
    // when the fade is over.
    manager.PlayMusic(&Tone(480, 10, "second"));
    Step(120);
    EXPECT_NEAR(audio.Mixer().Cutoff(musicBus), 700.0f, 1.0f);
    manager.Lowpass(false);
    Step(30);
    EXPECT_NEAR(audio.Mixer().Cutoff(musicBus), OpenCutoffHz, 1.0f) << "and opens again when asked";
}

TEST_F(SoundQuibgerTest, ContinueAudioOnPauseDecidesWhetherTheListenerPauseHoldsTheSources) {
    SoundQuibger& manager = Manager();
    SoundClip& effect = Tone(720, 2.0, "effect");
    manager.SetAudioPaused(true);
    EXPECT_TRUE(manager.AudioPaused());
    manager.PlaySfx(&effect);
    EXPECT_GT(Heard(Listen(1), 720), 0.3) << "sources ignore the listener pause by default";

    // Applies to an effect already playing, and holds it rather than ending it: it is heard again
    // after the pause without another PlaySfx.
    manager.SetContinueAudioOnPause(false);
    Step(2);
    EXPECT_LT(Heard(Listen(1), 720), 1e-4);
    manager.SetAudioPaused(false);
    Step(2);
    EXPECT_GT(Heard(Listen(1), 720), 0.3);
}

TEST_F(SoundQuibgerTest, HeldEffectsAreReleasedAfterTheirClipAndDisposingEndsTheBookkeeping) {
    SoundQuibger& manager = Manager();
    SoundClip& pop = Tone(720, 0.5, "pop");
    manager.PlaySfx(&pop);
    manager.PlaySfx(&pop);
    // Each pop lasts 30 frames, so 40 take both past their end before the manager is disposed.
    Step(40);
    manager.Dispose();
    manager.Dispose();
    manager.PlaySfx(&pop);
    EXPECT_EQ(Source("Sfx").VoiceCount(), 1) << "effects still play; only the loading is over";
    // Result is read without stepping, so after disposal the task has to come back already
    // completed. The single warning shows that the PlaySfx above did not ask for a load.
    EXPECT_EQ(manager.GetClip(nullptr, "sounds/sfx/Pop", false).Result(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[SoundQuibger] Attempted to load clip after disposal!"), 1);
}

} // namespace
