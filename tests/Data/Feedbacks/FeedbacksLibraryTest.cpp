/*
 * Checks how a Feedback plays its sound and its vibration, alone or together, and what the shipped
 * library contains. Sounds are measured as voices on an audio source, and vibrations as calls that
 * reach the Java bridge installed by the fixture. Small feedbacks are built from JSON in the
 * tests, while Step moves time on for those with a delay.
 */
#include "Data/Feedbacks/FeedbacksLibrary.h"

#include "Engine/Content/Json.h"
#include "Engine/Content/Resources.h"
#include "Framework/Vibrations/ZorvVibrationsService_Android.h"
#include "Platform/Java/JavaBridge.h"
#include "Sound/SoundWorld.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Feedback = FeedbacksLibrary::Feedback;

/// The game's sound manager and the phone's vibrations, counted, with the shipped content.
class FeedbacksTest : public SoundWorld {
protected:
    void SetUp() override {
        // The bridge goes in before the Android vibration service, whose vibrations the tests
        // count as calls on it.
        bridge = &JavaBridge::Install(world);
        ZorvTools::ZorvVibrations::ZorvVibrationsService::Register(
            std::make_unique<ZorvTools::ZorvVibrations::ZorvVibrationsService_Android>());
        Manager();
    }

    /// A feedback as the library's content would give it, its sound by resource name.
    static Feedback Make(const std::string& json) {
        // Resolves a reference in the JSON by treating its text as a resource name. It loads a
        // SoundClip whatever type is asked for, which is enough for a feedback whose one reference
        // is its sound.
        struct ByName : ReadContext {
            Object* Resolve(JsonView value, const std::type_info&) override {
                return Resources::Load<SoundClip>(value.AsString());
            }
        } context;
        Feedback feedback;
        const JsonDocument values = *JsonDocument::Parse(json);
        ReadFields(FieldsOf<Feedback>(), FieldSelf(&feedback), values.Root(), context);
        EXPECT_EQ(context.Error(), "");
        return feedback;
    }
    // Counts all calls on the bridge so far, so tests compare with a number taken beforehand
    // instead of expecting zero.
    size_t Vibrations() const { return bridge->Calls().size(); }

    JavaBridge* bridge = nullptr;
};

TEST_F(FeedbacksTest, TheVibrationFollowsTheSoundAfterTheBaseDelay) {
    for (float delay : {0.0f, 0.1f}) {
        SCOPED_TRACE(delay);
        const Feedback feedback = Make(
            fmt::format(R"({{"_sfx": "sounds/sfx/Pop", "_hapticFallback": "ImpactLight", "_baseDelay": {}}})", delay));
        const size_t before = Vibrations();
        const int voices = Source("Sfx").VoiceCount();
        feedback.Play();
        EXPECT_EQ(Source("Sfx").VoiceCount(), voices + 1) << "the sound goes out at once";
        int frames = 0;
        // Stops at the first vibration, or after 60 frames so that a missing one fails the checks
        // instead of hanging the test. A delay of 0.1 is expected after about 6 frames, with one
        // frame of tolerance.
        while (Vibrations() == before && frames < 60) {
            Step();
            ++frames;
        }
        if (delay == 0.0f)
            EXPECT_EQ(Vibrations(), before + 1) << "with no delay the vibration comes with the sound";
        else
            EXPECT_NEAR(frames, 6, 1) << "a tenth of a second later";
    }
}

TEST_F(FeedbacksTest, TheSameFeedbackSoundsWithinItsLimitButVibratesEveryTime) {
    const Feedback& grab = FeedbacksLibrary::Instance()->ItemGrab();
    const size_t before = Vibrations();
    // Four plays with no Step in between: the sound stops at three voices, while the vibration has
    // no such limit and comes four times.
    for (int i = 0; i < 4; ++i)
        grab.Play();
    EXPECT_EQ(Source("Sfx").VoiceCount(), 3);
    EXPECT_EQ(Vibrations(), before + 4);
}

TEST_F(FeedbacksTest, AFeedbackCanBeOnlyASoundOrOnlyAVibrationAndPlaysOnAGivenSource) {
    AudioSource& speaker = SceneObject::Create("Shelf").AddComponent<AudioSource>();
    const size_t before = Vibrations();
    Make(R"({"_sfx": "sounds/sfx/Pop"})").Play(&speaker);
    EXPECT_EQ(speaker.VoiceCount(), 1);
    EXPECT_EQ(Source("Sfx").VoiceCount(), 0);
    Make(R"({"_hapticFallback": "Selection"})").Play();
    Make(R"({"_hapticFallback": "Selection"})").Play(nullptr, false);
    // Of the three plays only the second vibrates: the first has no haptic, and the third turns it
    // off with the false argument.
    EXPECT_EQ(Vibrations(), before + 1);
    EXPECT_EQ(Source("Sfx").VoiceCount(), 0);
}

TEST_F(FeedbacksTest, TheShippedLibraryHasTheMusicAndASoundAndVibrationForEveryMoment) {
    const FeedbacksLibrary& library = *FeedbacksLibrary::Instance();
    // Must stop the test on failure, because the next line reads the clip.
    ASSERT_TRUE(library.MainMusic());
    EXPECT_GE(library.MainMusic()->Length(), 30.0);
    for (const Feedback* feedback :
         {&library.CashBoxMoneyTap(), &library.Cheers(), &library.SuccessPurchase(), &library.ItemGrab(),
          &library.ItemRelease(), &library.WrongItem(), &library.TargetCompleted(), &library.GOToCashBox()}) {
        EXPECT_TRUE(feedback->Sfx());
        EXPECT_NE(feedback->HapticFallback(), ZorvTools::VibrationType::None);
    }
}

TEST_F(FeedbacksTest, ARandomFeedbackComesFromTheListAndAnEmptyListGivesNone) {
    EXPECT_EQ(FeedbacksLibrary::GetRandom({}), nullptr);
    const std::vector<Feedback> feedbacks(3);
    for (int i = 0; i < 20; ++i) {
        const Feedback* picked = FeedbacksLibrary::GetRandom(feedbacks);
        // Comparing addresses shows that the result points into the list passed in and is no copy,
        // so it is valid only as long as that list.
        EXPECT_TRUE(picked >= feedbacks.data() && picked < feedbacks.data() + 3);
    }
}

} // namespace
