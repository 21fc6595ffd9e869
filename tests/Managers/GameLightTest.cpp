/*
 * Tweens the rotation and four shadow values of the scene's light towards those of another light
 * and back. The fixture reads the starting values into a snapshot, which serves as the expected
 * result of a reset. Each value has a tween of its own, so replacing one leaves the rest running.
 */
#include "Managers/GameLight.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

struct LightValues {
    Quaternion rotation;
    float strength, bias, normalBias, nearPlane;
};

LightValues Read(const Light& light) {
    return {light.GetTransform().Rotation(), light.ShadowStrength(), light.ShadowBias(), light.ShadowNormalBias(),
            light.ShadowNearPlane()};
}

void ExpectEqual(const LightValues& actual, const LightValues& expected) {
    EXPECT_NEAR(QuaternionAngle(actual.rotation, expected.rotation), 0, 0.05f);
    EXPECT_NEAR(actual.strength, expected.strength, 1e-4f);
    EXPECT_NEAR(actual.bias, expected.bias, 1e-4f);
    EXPECT_NEAR(actual.normalBias, expected.normalBias, 1e-4f);
    EXPECT_NEAR(actual.nearPlane, expected.nearPlane, 1e-4f);
}

class GameLightTest : public TestWorld {
protected:
    void SetUp() override {
        SceneObject& object = SceneObject::Create("Sun");
        object.GetTransform().SetRotation(Euler(50, 30, 0));
        // `_light` has to be set before the component wakes, hence the activation afterwards.
        object.SetActive(false);
        light = &object.AddComponent<Light>();
        game = &object.AddComponent<GameLight>();
        SetDesignerReference(*game, "_light", *light);
        object.SetActive(true);
        defaults = Read(*light);

        SceneObject& spooky = SceneObject::Create("HorrorLight");
        spooky.GetTransform().SetRotation(Euler(70, 200, 0));
        other = &spooky.AddComponent<Light>();
        other->SetShadowStrength(0.3f);
        other->SetShadowBias(0.05f);
        other->SetShadowNormalBias(0.4f);
        other->SetShadowNearPlane(1.5f);
        // The other light is a source of values only and must not light the scene itself.
        other->SetEnabled(false);
    }

    Light* light = nullptr;
    GameLight* game = nullptr;
    Light* other = nullptr;
    LightValues defaults{};
};

TEST_F(GameLightTest, ChangesAtOnceWithNoDuration) {
    // With no duration the value is set within the call and the returned tween is already
    // inactive.
    EXPECT_FALSE(game->RotateTo(Euler(10, 0, 0), 0).IsActive());
    EXPECT_NEAR(QuaternionAngle(light->GetTransform().Rotation(), Euler(10, 0, 0)), 0, 0.05f);
    game->ChangeTo(*other, 0);
    ExpectEqual(Read(*light), Read(*other));
}

TEST_F(GameLightTest, TweensToAnotherLightAndBack) {
    EXPECT_EQ(GameLight::Instance(), game);
    game->ChangeTo(*other, 0.5f, Ease::OutExpo);
    // At 0.2 s of 0.5 s the strength must lie strictly between both ends, which shows a tween and
    // not a jump.
    StepSeconds(0.2);
    EXPECT_LT(light->ShadowStrength(), defaults.strength);
    EXPECT_GT(light->ShadowStrength(), other->ShadowStrength());
    StepSeconds(0.4);
    ExpectEqual(Read(*light), Read(*other));

    game->ResetToDefault(0.5f);
    StepSeconds(0.6);
    ExpectEqual(Read(*light), defaults);
}

TEST_F(GameLightTest, StartingOneValueReplacesOnlyThatValuesTween) {
    game->ChangeTo(*other, 0.5f);
    StepSeconds(0.1);
    // Replaces the bias tween after 0.1 s. Had the old one lived on to its end at 0.5 s, the bias
    // would finish at 0.05 and not at 0.1.
    game->ShadowBiasTo(0.1f, 0.2f);
    StepSeconds(0.5);
    EXPECT_NEAR(light->ShadowBias(), 0.1f, 1e-4f);
    EXPECT_NEAR(light->ShadowStrength(), other->ShadowStrength(), 1e-4f);
    EXPECT_NEAR(QuaternionAngle(light->GetTransform().Rotation(), other->GetTransform().Rotation()), 0, 0.05f);

    game->ResetToDefault(0.5f);
    StepSeconds(0.1);
    float stoppedAt = light->ShadowNearPlane();
    // The reset has run 0.1 s of its 0.5 s, so values are caught halfway and must stay there.
    game->CancelAllActions();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(light->ShadowNearPlane(), stoppedAt);
}

} // namespace
