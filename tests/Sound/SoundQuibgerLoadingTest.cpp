/*
 * Plays clips by path and checks which tracks start, in what order, and what is logged when a load
 * fails. A test asks the manager for a playlist or a clip, then steps frames, because loads,
 * retries and track changes advance with the world's frames. Playlist tests read the starts
 * gathered from the two music sources; load tests keep the returned task and look at its result.
 * Errors a test provokes are announced to the log before the frames in which they appear.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Sound/ResourcesMusicLoader.h"
#include "SoundWorld.h"

namespace {

using ClipTask = Quib::Task<SoundClip*>;
using Quib::SoundQuibger::ResourcesMusicLoader;
using PlayingOrder = SoundQuibger::PlayingOrder;

constexpr char Pop[] = "sounds/sfx/Pop";
constexpr char Tick[] = "sounds/sfx/Tick";
constexpr char Click[] = "sounds/sfx/Click";
constexpr char Chime[] = "sounds/sfx/Chime";

/// Content's loader, asked to try again when a clip cannot be had.
class PatientLoader : public ResourcesMusicLoader {
public:
    bool ShouldRetry() const override { return true; }
};

class SoundLoadingTest : public SoundWorld {
protected:
    struct Start {
        std::string track;
        uint64_t frame;
    };

    /// Steps frames, noting each time a music source starts a clip from its beginning.
    std::vector<Start> Starts(int frames) {
        std::vector<Start> starts;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (int deck = 0; deck < 2; ++deck) {
                AudioSource& source = Source(deck == 0 ? "Music1" : "Music2");
                const bool playing = source.IsPlaying();
                // A start is either a source that was idle a frame ago or one whose time has gone
                // back. The second case catches a looping clip coming round: from 0.49 s to 0.01 s
                // counts as a new start, from 0.01 s to 0.03 s does not.
                if (playing && (!_wasPlaying[deck] || source.Time() < _lastTime[deck]))
                    starts.push_back({source.Clip()->Name(), world.Frame()});
                _wasPlaying[deck] = playing;
                _lastTime[deck] = source.Time();
            }
        }
        return starts;
    }
    std::vector<std::string> Tracks(int frames) {
        std::vector<std::string> tracks;
        for (const Start& start : Starts(frames))
            tracks.push_back(start.track);
        return tracks;
    }
    /// Steps until the load has ended, for at most ten seconds.
    ClipTask Await(ClipTask task) {
        // When the frames run out the task is handed back unfinished, so checking for completion
        // is left to the caller.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame)
            Step();
        return task;
    }

private:
    // What the two sources were doing on the last frame seen by Starts. It outlives the call, so
    // asking frame by frame reports a track once. Frames passed with Step are not seen: a clip
    // that began during them and still plays is listed by the next Starts.
    bool _wasPlaying[2] = {false, false};
    double _lastTime[2] = {0.0, 0.0};
};

TEST_F(SoundLoadingTest, DefaultOrderPlaysTheListInTurnEachTrackOnce) {
    SoundQuibger& manager = Manager();
    manager.PlayMusic(nullptr, false, {Pop, Tick, Click});
    std::vector<std::string> tracks = Tracks(40);
    ASSERT_GE(tracks.size(), 7u);
    tracks.resize(7);
    EXPECT_THAT(tracks, testing::ElementsAre(Pop, Tick, Click, Pop, Tick, Click, Pop));
    EXPECT_FALSE(Source("Music1").Loop());
    EXPECT_FALSE(Source("Music2").Loop());
}

TEST_F(SoundLoadingTest, IntroPlaysOnceAndTheListFollowsItFromThePreload) {
    SoundQuibger& manager = Manager();
    manager.PlayMusic(nullptr, true, Chime, {Pop, Tick});
    const std::vector<Start> starts = Starts(120);
    ASSERT_GE(starts.size(), 4u);
    EXPECT_EQ(starts[0].track, Chime);
    EXPECT_EQ(starts[1].track, Pop);
    EXPECT_EQ(starts[2].track, Tick);
    EXPECT_EQ(starts[3].track, Pop);
    // Length is in seconds, so 60 turns it into frames: an intro of 0.5 s gives 30, and Pop must
    // then start within 32 frames of it. A load begun only at the end of the intro would have to
    // fit into the 2 spare frames.
    const double chimeFrames = Resources::Load<SoundClip>(Chime)->Length() * 60;
    EXPECT_LE(double(starts[1].frame - starts[0].frame), chimeFrames + 2) << "the first track waits for no load";
}

TEST_F(SoundLoadingTest, RandomOrderNeverPlaysATrackTwiceInARow) {
    SoundQuibger& manager = Manager();
    manager.PlayMusic(PlayingOrder::Random, nullptr, false, {Pop, Tick, Click});
    const std::vector<std::string> tracks = Tracks(120);
    ASSERT_GE(tracks.size(), 12u);
    // With three tracks drawn freely, a pair would match one time in three, so 11 pairs without a
    // match would turn up by luck in about 1.2 % of runs.
    for (size_t i = 1; i < tracks.size(); ++i)
        EXPECT_NE(tracks[i], tracks[i - 1]) << "track " << i;
}

TEST_F(SoundLoadingTest, ShuffleGoesThroughTheListEachRoundAndNeverOpensARoundWithTheLastTrack) {
    SoundQuibger& manager = Manager();
    manager.PlayMusic(PlayingOrder::Shuffle, nullptr, false, {Pop, Tick, Click});
    const std::vector<std::string> tracks = Tracks(150);
    ASSERT_GE(tracks.size(), 15u);
    // Goes by whole rounds: with 16 tracks they start at 0, 3, 6, 9 and 12, and track 15 is left
    // out because its round is not complete.
    for (size_t round = 0; round + 3 <= tracks.size(); round += 3) {
        EXPECT_THAT(std::vector<std::string>(tracks.begin() + ptrdiff_t(round), tracks.begin() + ptrdiff_t(round) + 3),
                    testing::UnorderedElementsAre(Pop, Tick, Click))
            << "round from track " << round;
        if (round > 0) {
            EXPECT_NE(tracks[round], tracks[round - 1]) << "round from track " << round;
        }
    }
}

TEST_F(SoundLoadingTest, ShuffleOfTheSamePathOverAndOverStillMovesOn) {
    SoundQuibger& manager = Manager();
    // Here a round cannot avoid opening with the last track. A shuffle that drew again until the
    // paths differed would never end, so the test asks for six starts, two full rounds.
    manager.PlayMusic(PlayingOrder::Shuffle, nullptr, false, {Tick, Tick, Tick});
    EXPECT_THAT(Tracks(40), testing::Contains(Tick).Times(testing::Ge(6)));
}

TEST_F(SoundLoadingTest, MutedMusicHoldsThePlaylistUntilItIsUnmuted) {
    SoundQuibger& manager = Manager();
    manager.PlayMusic(nullptr, false, {Pop, Tick});
    std::vector<std::string> first;
    while (first.empty())
        first = Tracks(1);
    EXPECT_THAT(first, testing::ElementsAre(Pop));
    manager.SetMuteMusic(true);
    EXPECT_THAT(Tracks(60), testing::IsEmpty());
    manager.SetMuteMusic(false);
    // Pop resumed or begun again would be listed too, since going from idle to playing counts as a
    // start. Tick alone shows that the list moves on.
    EXPECT_THAT(Tracks(3), testing::ElementsAre(Tick));
}

TEST_F(SoundLoadingTest, PlayingAClipDirectlyEndsThePlaylist) {
    SoundQuibger& manager = Manager();
    manager.PlayMusic(nullptr, false, {Pop, Tick});
    Step(3);
    manager.PlayMusic(&Tone(480, 0.5, "tune"));
    // These frames take the test past the fade. The 0.5 s tune lasts 30 frames, so the 120 that
    // follow hold about four passes, counted by the jump back in time.
    Step(100);
    EXPECT_THAT(Tracks(120), testing::AllOf(testing::Contains("tune"), testing::Each("tune")))
        << "once the fade is over only the tune is heard, over and over";
    EXPECT_EQ(manager.GetMode(), SoundQuibger::PlayMode::PlayingMusic);
}

TEST_F(SoundLoadingTest, ATrackThatCannotBeLoadedIsPassedOverWithOneErrorARound) {
    constexpr char Missing[] = "sounds/music/Nowhere";
    log.Expect("[SoundQuibger] Failed to load music clip at path: sounds/music/Nowhere");
    SoundQuibger& manager = Manager();
    manager.PlayMusic(nullptr, false, {Pop, Missing, Tick});
    const std::vector<std::string> tracks = Tracks(60);
    ASSERT_GE(tracks.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(tracks.begin(), tracks.begin() + 4),
                testing::ElementsAre(Pop, Tick, Pop, Tick));
    const auto rounds = std::count(tracks.begin(), tracks.end(), Pop);
    EXPECT_LE(log.Count(LogLevel::Error, Missing), rounds) << "asked for once a round, not every frame";
}

TEST_F(SoundLoadingTest, WhenNoTrackOfTheListCanBeLoadedTheLastGoodOnePlaysOn) {
    log.Expect("[SoundQuibger] Failed to load music clip at path: sounds/music/Nowhere");
    SoundQuibger& manager = Manager();
    manager.PlayMusic(nullptr, true, Pop, {"sounds/music/Nowhere", ""});
    const std::vector<std::string> tracks = Tracks(120);
    // Pop keeps coming round after the intro, and each pass counts as a start. One error and one
    // warning in 120 frames show that the list is given up, not tried again on each pass.
    EXPECT_THAT(tracks, testing::AllOf(testing::Contains(Pop).Times(testing::Ge(5)), testing::Each(Pop)));
    EXPECT_EQ(log.Count(LogLevel::Error, "sounds/music/Nowhere"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[SoundQuibger] No further track of the playlist could be loaded"), 1);
    EXPECT_EQ(manager.GetMode(), SoundQuibger::PlayMode::PlayingMusic);
    EXPECT_TRUE(manager.IsMusicPlaying());
}

TEST_F(SoundLoadingTest, MusicLoadsRunOneAtATimeAndEffectsDoNotWait) {
    SoundQuibger& manager = Manager();
    const ClipTask first = manager.GetClip(nullptr, Pop, true);
    const ClipTask second = manager.GetClip(nullptr, Tick, true);
    const ClipTask effect = manager.GetClip(nullptr, Click, false);
    // Await stops on the frame in which the first load completes, so the next two checks see the
    // state at that moment. Stepping further first could let the second load finish as well.
    EXPECT_EQ(Await(first).Result(), Resources::Load<SoundClip>(Pop));
    EXPECT_FALSE(second.IsCompleted()) << "the second music load waits for the first";
    EXPECT_TRUE(effect.IsCompleted()) << "an effect load waits for no music";
    EXPECT_EQ(Await(second).Result(), Resources::Load<SoundClip>(Tick));
}

struct FailedLoad {
    std::string path;
    bool isMusic;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailedLoad. Without it a failing case would be shown as raw bytes.
void PrintTo(const FailedLoad& c, std::ostream* out) {
    *out << (c.isMusic ? "music " : "effect ") << '"' << c.path << '"';
}

class FailedLoadTest : public SoundLoadingTest, public testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoadTest, AFailedLoadIsReportedAndGivesNoClip) {
    const FailedLoad& c = GetParam();
    log.Expect(c.error);
    const ClipTask task = Await(Manager().GetClip(nullptr, c.path, c.isMusic));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FailedLoadTest,
    testing::Values(
        FailedLoad{"", true, "[SoundQuibger] Attempted to load clip with null or empty path!"},
        FailedLoad{"sounds/music/Nowhere", true,
                   "[SoundQuibger] Failed to load music clip at path: sounds/music/Nowhere"},
        FailedLoad{"sounds/sfx/Nowhere", false, "[SoundQuibger] Failed to load SFX clip at path: sounds/sfx/Nowhere"},
        FailedLoad{"settings/AudioMixer", false, "[SoundQuibger] Error loading clip at settings/AudioMixer: "}));

TEST_F(SoundLoadingTest, RetriesEveryRetryDelayUntilStopMusicWhileOtherMusicLoadsTimeOut) {
    SoundQuibger& manager = Manager();
    manager.SetMusicLoader(std::make_shared<PatientLoader>());
    // A null loader leaves the one in place: the retries counted below come from PatientLoader.
    manager.SetMusicLoader(nullptr);
    const auto retries = [&] {
        return log.Count(LogLevel::Warning,
                         "[SoundQuibger] Failed to load music, retrying after 5 seconds: sounds/music/Nowhere");
    };

    manager.PlayMusic(nullptr, "sounds/music/Nowhere");
    const ClipTask waiting = manager.GetClip(nullptr, Pop, true);
    // Attempts fall at about 0, 5 and 10 s, hence three warnings in 12 s. After 19 s more, at 31
    // s, those at 15, 20, 25 and 30 s have been added, which makes seven.
    StepSeconds(12);
    EXPECT_EQ(retries(), 3) << "a warning every 5 seconds";

    log.Expect("[SoundQuibger] Music loading semaphore timeout!");
    StepSeconds(19);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.Result(), nullptr) << "the other load gave up after the loading timeout";
    EXPECT_EQ(retries(), 7);

    manager.StopMusic();
    // Reaches 42 s; a load still alive would have warned again at 35 and 40 s.
    StepSeconds(11);
    EXPECT_EQ(retries(), 7) << "stopping the music cancelled the load, quietly";
    const ClipTask after = Await(manager.GetClip(nullptr, Pop, true));
    EXPECT_EQ(after.Result(), Resources::Load<SoundClip>(Pop)) << "and freed the way for the next";
}

TEST_F(SoundLoadingTest, EffectsRetryTooAndDisposingEndsTheirRetries) {
    SoundQuibger& manager = Manager();
    manager.SetMusicLoader(std::make_shared<PatientLoader>());
    const ClipTask task = manager.GetClip(nullptr, "sounds/sfx/Nowhere", false);
    StepSeconds(6);
    // Attempts at 0 and 5 s. The 5 s stepped after Dispose reach 11 s and so cover the next
    // attempt, due at 10 s, which must add no third warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "[SoundQuibger] Failed to load SFX, retrying after 5 seconds"), 2);
    manager.Dispose();
    log.Expect("[SoundQuibger] Failed to load SFX clip at path: sounds/sfx/Nowhere");
    StepSeconds(5);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(log.Count(LogLevel::Warning, "retrying"), 2);
}

TEST_F(SoundLoadingTest, EffectsAndVoicesPlayByPath) {
    SoundQuibger& manager = Manager();
    manager.PlaySfx(nullptr, Pop, SoundQuibger::DuckType::AllSources);
    manager.PlayVoice(nullptr, Chime);
    Step(2);
    EXPECT_EQ(Source("DuckAll").VoiceCount(), 1);
    EXPECT_EQ(Source("DuckBgm").Clip(), Resources::Load<SoundClip>(Chime));
    EXPECT_TRUE(Source("DuckBgm").IsPlaying());
}

TEST_F(SoundLoadingTest, ALoadWhoseOwnerGoesEndsWithNoClip) {
    SoundQuibger& manager = Manager();
    SceneObject& owner = SceneObject::Create("Shelf");
    AudioSource& speaker = owner.AddComponent<AudioSource>();
    log.Expect("[SoundQuibger] Failed to load SFX clip at path: sounds/sfx/Pop");
    const ClipTask task = manager.GetClip(&speaker, Pop, false);
    // The owner goes before a frame has passed, while the load is still open. The path itself is
    // good, so the missing clip is due to the owner alone.
    world.DestroyImmediate(owner);
    Step(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
}

} // namespace
