/*
 * Checks how long the splash stays, what it waits for and how it leaves. The first fixture wires a
 * splash by hand over a publisher that a test starts when it chooses, so the wait for the
 * publisher can be told apart from the minimum stay. Tests call Show, step the clock and note when
 * the callback runs. Because the splash destroys its own object at the end, it is held through
 * references that turn false once it is gone. The last test runs the same course on the shipped
 * template.
 */
#include "UI/Splash/AppSplash.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Controls/Button.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Layout/AspectFitter.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/DesignerReference.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"

#include <optional>

using ZorvTools::AppSimpleSplashOptions;

namespace {

// The flag is raised before the wait, so it tells that the start-up has begun and not that it has
// finished. The routine keeps the pointer, so the flag must outlive it.
Routine TwoSecondStartUp(bool* started) {
    *started = true;
    co_await Seconds(2.0);
}

/// The splash as the game's first scene holds it, over a publisher whose services have not started.
class AppSplashTest : public TestWorld {
protected:
    AppSplashTest() {
        sdk = &PublisherSdk::Install(world, {});
        SceneObject& root = SceneObject::Create("Splash");
        root.AddComponent<Canvas>();
        UiRect& picture = UiRect::Create("Picture", &root.GetTransform());
        image = &picture.Owner().AddComponent<UiImage>();
        AspectFitter& fitter = picture.Owner().AddComponent<AspectFitter>();
        UiRect& support = UiRect::Create("Support", &root.GetTransform());
        group = &support.Owner().AddComponent<UiGroup>();
        Button& button = support.Owner().AddComponent<Button>();
        support.Owner().SetActive(false);
        splash = &root.AddComponent<AppSplash>();
        // The numbers are positions in the reference list below. The picture is 160 by 90, which
        // gives the 16:9 ratio that the fitter is expected to take over.
        SetFields(*splash,
                  R"({"_image": 0, "_fitter": 1, "_sprite": 2, "_supportButton": 3, "_supportCanvasGroup": 4})",
                  {image.Get(), &fitter, &picture16x9, &button, group.Get()});
        // The splash is left inactive, so a test that finds it active knows that Show switched it
        // on.
        root.SetActive(false);
    }

    void StartPublisher() { sdk->Initialise({}); }
    bool IsGone() const { return !splash; }
    /// Seconds until the pred holds, at most limit.
    double SecondsUntil(const std::function<bool()>& pred, double limit = 10) {
        double start = world.Time();
        while (!pred() && world.Time() - start < limit)
            Step();
        return world.Time() - start;
    }

    Texture& picture16x9 = Assets::Create<Texture>(Image(160, 90), "SplashPicture");
    PublisherSdk* sdk = nullptr;
    Ref<UiImage> image;
    Ref<UiGroup> group;
    Ref<AppSplash> splash;
};

TEST_F(AppSplashTest, TheSplashCoversTheScreenAtThePicturesRatioAndStaysItsMinimumTimeThenFades) {
    StartPublisher();
    std::optional<double> calledAt;
    std::optional<float> alphaAtCall;
    double start = world.Time();
    splash->Show(Callback<>(&splash->Owner(), [&] {
        // Time and alpha are captured inside the callback, because by the time the loop below
        // returns the image has faded and been destroyed.
        calledAt = world.Time() - start;
        alphaAtCall = image->GetColor().a;
    }));
    EXPECT_TRUE(splash->Owner().ActiveSelf());
    EXPECT_EQ(image->GetTexture().Get(), &picture16x9);
    EXPECT_EQ(splash->Owner().GetComponentInChildren<AspectFitter>(true)->Mode(), AspectRule::CoverParent);
    EXPECT_NEAR(splash->Owner().GetComponentInChildren<AspectFitter>(true)->Ratio(), 16.0f / 9.0f, 1e-5f);

    double gone = SecondsUntil([&] { return IsGone(); });
    ASSERT_TRUE(calledAt);
    EXPECT_NEAR(*calledAt, AppSimpleSplashOptions{}.MinDuration, 0.05);
    EXPECT_EQ(*alphaAtCall, 1) << "the callback runs before the fade starts";
    // The fade follows the minimum stay, so the object disappears about 1.2 + 0.6 = 1.8 s after
    // Show.
    EXPECT_NEAR(gone, 1.2 + 0.6, 0.06);
}

TEST_F(AppSplashTest, TheStartUpWaitsForThePublisherAndALongOneIsFollowedByTheFadeAtOnce) {
    bool started = false;
    std::optional<double> calledAt;
    AppSimpleSplashOptions options;
    options.InitializationRoutine = [&started](AppSimpleSplashOptions) { return TwoSecondStartUp(&started); };
    double start = world.Time();
    options.Callback = Callback<>(&splash->Owner(), [&] { calledAt = world.Time() - start; });
    splash->Show(options);
    // Half a second with the publisher still stopped, which separates waiting for its services
    // from running the start-up routine.
    StepSeconds(0.5);
    EXPECT_FALSE(started) << "nothing runs before the publisher's services are ready";
    EXPECT_FALSE(group->Owner().ActiveSelf());

    StartPublisher();
    Step();
    EXPECT_TRUE(started);
    EXPECT_TRUE(group->Owner().ActiveSelf()) << "the support button comes with the publisher";
    StepSeconds(0.35);
    EXPECT_NEAR(group->Alpha(), 1, 1e-3);
    SecondsUntil([&] { return calledAt.has_value(); });
    ASSERT_TRUE(calledAt);
    // The start-up ends 2.5 s after Show, already beyond the minimum stay. Were that minimum
    // counted from the end of the start-up, the callback would come near 3.7 s instead.
    EXPECT_NEAR(*calledAt, 0.5 + 2.0, 0.1) << "no extra wait once the minimum time has passed";
    EXPECT_FALSE(group->Interactable());
    SecondsUntil([&] { return IsGone(); });
    EXPECT_TRUE(IsGone());
}

} // namespace

namespace {

// Starts from the plain test world, so the hand-built splash and its unstarted publisher are not
// present beside the shipped one.
class ShippedSplashTest : public TestWorld {};

TEST_F(ShippedSplashTest, TheShippedSplashShowsItsPictureAndFrontAndRemovesItself) {
    PublisherSdk::Install(world, {}).Initialise({});
    SceneObject& root = Resources::Instantiate("templates/ui/Splash");
    Ref<AppSplash> splash = root.GetComponent<AppSplash>();
    ASSERT_TRUE(splash);
    EXPECT_FALSE(root.ActiveSelf()) << "hidden until shown";
    splash->Show(Callback<>());
    Step();
    UiImage* backdrop = root.Find("Backdrop")->GetComponent<UiImage>();
    EXPECT_NE(backdrop->GetTexture().Get(), nullptr);
    EXPECT_TRUE(root.Find("Front/Support")->ActiveSelf());
    StepSeconds(0.4);
    EXPECT_NEAR(root.Find("Front")->GetComponent<UiGroup>()->Alpha(), 1, 1e-3);
    // Together with the earlier steps this makes just over 2 s, past the 1.8 s that the stay and
    // the fade take. The empty callback shows that the splash also leaves when nobody is waiting
    // for it.
    StepSeconds(1.6);
    EXPECT_FALSE(splash);
}

} // namespace
