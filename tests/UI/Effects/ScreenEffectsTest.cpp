/*
 * Covers full-screen and decorative effects: a vignette, confetti cannons, a glint that sweeps
 * over a button, and helpers that fade groups. Each is animated over world time, so the tests
 * start it, step to points around its delay and end, and read colour, angle, position or scale.
 * Objects whose components act on being enabled are built switched off, wired, and only then
 * switched on. Restarting, stopping or dropping an effect midway gets as much attention as a full
 * run.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"
#include "UI/Effects/Confetti.h"
#include "UI/Effects/UIFlareFx.h"
#include "UI/Effects/UiAnimationExtensions.h"
#include "UI/Effects/VignetteEffect.h"

namespace {

class ScreenEffectsTest : public TestWorld {};

TEST_F(ScreenEffectsTest, AVignetteHiddenWithoutDropIsKeptAndOneDroppedIsDestroyed) {
    UiRect& root = UiRect::Create("Root");
    UiRect::Create("Panel", &root);
    VignetteEffect vignette(root);
    UiGraphic* image = vignette.Image();
    ASSERT_NE(image, nullptr);
    // Index 0 puts the picture before the panel among the children, so the panel is drawn over it.
    EXPECT_EQ(image->GetTransform().SiblingIndex(), 0u);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    EXPECT_EQ(image->Frame().SizeDelta(), Vector2(0));

    vignette.Show(false);
    EXPECT_EQ(image->GetColor().a, 1.0f);
    // The first flag asks for a fade and the second for dropping the picture at the end. Without
    // the drop, the same picture stays, switched off and see-through, for the next Show.
    vignette.Hide(true, false);
    StepSeconds(0.6);
    EXPECT_EQ(vignette.Image(), image);
    EXPECT_FALSE(image->Owner().ActiveSelf());
    EXPECT_EQ(image->GetColor().a, 0.0f);

    vignette.Show(true);
    StepSeconds(0.3);
    // Dropped in the middle of its fade-in and without a fade-out: the vignette lets go of the
    // picture at once, and a later Show doesn't make a new one.
    vignette.Hide(false, true);
    EXPECT_EQ(vignette.Image(), nullptr);
    vignette.Show(true);
    Step();
    EXPECT_EQ(root.Owner().ChildCount(), 1u) << "only the panel is left";
}

TEST_F(ScreenEffectsTest, AVignetteFadingOutWithDropOutlivedByItsPictureLeavesNothingBehind) {
    UiRect& root = UiRect::Create("Root");
    {
        VignetteEffect vignette(root);
        vignette.Show(false);
        vignette.Hide(true, true);
    }
    StepSeconds(0.6);
    ASSERT_EQ(root.Owner().ChildCount(), 1u) << "the effect is gone, its picture stays for whoever holds it";
    EXPECT_FALSE(root.Owner().Child(0).ActiveSelf());
}

TEST_F(ScreenEffectsTest, ConfettiRestartsEveryBurstFromTheLeftCannonsSpeedAndTheConesFirstAngles) {
    SceneObject& object = SceneObject::Create("Confetti");
    object.SetActive(false);
    auto& root = object.AddComponent<ParticleSystem>();
    auto& left = SceneObject::Create("Left", &object.GetTransform()).AddComponent<ParticleSystem>();
    auto& right = SceneObject::Create("Right", &object.GetTransform()).AddComponent<ParticleSystem>();
    // The sweep of angles and speed takes as long as the root's duration, so 1.05 s after a Show
    // it has reached its end values.
    root.Main().duration = 1;
    left.Main().startSpeed = ValueRange(4);
    right.Main().startSpeed = ValueRange(9);
    left.Shape().rotation.z = -30;
    right.Shape().rotation.z = 30;
    auto& confetti = object.AddComponent<Confetti>();
    SetFields(confetti, R"({"_rootParticle":0,"_leftParticle":1,"_rightParticle":2,"_leftEndAngle":10,
        "_rightEndAngle":-10,"_endVelocity":1})",
              {&root, &left, &right});
    object.SetActive(true);

    confetti.Show();
    EXPECT_TRUE(root.IsPlaying());
    // The right cannon was given 9, but Show overwrites it with the left one's 4.
    EXPECT_EQ(right.Main().startSpeed, ValueRange(4)) << "both cannons start at the left one's speed";
    StepSeconds(0.5);
    EXPECT_GT(left.Shape().rotation.z, -30);
    // Restarted halfway, when the angles have already moved. They return to -30 and 30, so each
    // burst starts from the angles first set and not from wherever the last one stopped.
    confetti.Show();
    EXPECT_EQ(left.Shape().rotation.z, -30);
    EXPECT_EQ(right.Shape().rotation.z, 30);
    EXPECT_EQ(left.Main().startSpeed, ValueRange(4));
    StepSeconds(1.05);
    EXPECT_NEAR(left.Shape().rotation.z, 10, 1e-3);
    EXPECT_NEAR(right.Shape().rotation.z, -10, 1e-3);
    EXPECT_NEAR(right.Main().startSpeed.min, 1, 1e-3);
}

class FlareTest : public TestWorld {
protected:
    /// A 400-wide button with a 100-wide glint inside it, the flare's component on the button.
    UIFlareFx& Make(bool withTarget, const std::string& extra = "") {
        UiRect& target = UiRect::Create("Button");
        target.SetSizeDelta({400, 100});
        target.Owner().SetActive(false);
        glint = &UiRect::Create("Glint", &target);
        glint->SetSizeDelta({100, 100});
        UIFlareFx& flare = target.Owner().AddComponent<UIFlareFx>();
        // Positions in the object list depend on the branch: with a target the glint is 1, without
        // one it moves up to 0.
        if (withTarget)
            SetFields(flare, R"({"_targetTransform":0,"_flareTransform":1)" + extra + "}", {&target, glint});
        else
            SetFields(flare, R"({"_flareTransform":0)" + extra + "}", {glint});
        target.Owner().SetActive(true);
        return flare;
    }
    float GlintX() const { return glint->GetTransform().LocalPosition().x; }
    // Replaced by each Make, so GlintX reads the glint of the latest button.
    UiRect* glint = nullptr;
};

TEST_F(FlareTest, TheGlintWaitsItsPreDelayThenSweepsFromLeftToRightOfItsTarget) {
    UIFlareFx& flare = Make(true, R"(,"_autoplayEnabled":false)");
    EXPECT_FALSE(flare.IsRunning());
    // A negative delay stands for the flare's own autoplay pre-delay, while 0 starts the sweep at
    // once.
    flare.PlayFx(-1);
    // Half the button plus half the glint is 200 + 50 = 250, which puts the glint fully outside
    // either edge.
    EXPECT_FLOAT_EQ(GlintX(), -250) << "just outside the left edge";
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(GlintX(), -250) << "the autoplay pre-delay of 1 s";
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(GlintX(), 250) << "just outside the right edge";

    flare.PlayFx(0);
    Step(2);
    EXPECT_GT(GlintX(), -250) << "no pre-delay";
    flare.StopFx();
    EXPECT_FLOAT_EQ(GlintX(), -250);
    EXPECT_FALSE(flare.IsRunning());
}

TEST_F(FlareTest, AGlintWithoutATargetNeverSweepsAndARunningOneResumesWhenEnabledAgain) {
    UIFlareFx& lonely = Make(false);
    const float start = GlintX();
    StepSeconds(2);
    EXPECT_EQ(GlintX(), start);
    lonely.Owner().SetActive(false);

    UIFlareFx& flare = Make(true);
    EXPECT_TRUE(flare.IsRunning()) << "autoplay";
    flare.Owner().SetActive(false);
    flare.Owner().SetActive(true);
    // Two frames are far shorter than the 1 s pre-delay, so any movement by now means that the
    // delay was skipped.
    Step(2);
    EXPECT_GT(GlintX(), -250) << "resumes without its pre-delay";
}

TEST_F(ScreenEffectsTest, GroupsShowAndHideAfterTheirDelayWithOrWithoutScale) {
    UiGroup& group = SceneObject::Create("Group").AddComponent<UiGroup>();
    // Zero delay and duration take effect within the call. Hiding also shrinks the group to 0,
    // which the alpha-only show below leaves as it is.
    UiAnimationExtensions::HideCanvasGroup(group, 0, 0, false);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(group.GetTransform().LocalScale(), Vector3(0));
    UiAnimationExtensions::ShowCanvasGroup(group, 0.5f, 0.3f, true, true);
    // The delay of 0.5 s hasn't passed yet; the fade then runs until 0.8 s, and the next check
    // comes at 0.9 s.
    StepSeconds(0.4);
    EXPECT_EQ(group.Alpha(), 0.0f);
    StepSeconds(0.5);
    EXPECT_NEAR(group.Alpha(), 1, 1e-4);
    EXPECT_EQ(group.GetTransform().LocalScale(), Vector3(0)) << "only the alpha";
    UiAnimationExtensions::ShowCanvasGroup(group, 0, 0.3f, true);
    StepSeconds(0.4);
    EXPECT_NEAR(group.GetTransform().LocalScale().x, 1, 1e-4);
}

} // namespace
