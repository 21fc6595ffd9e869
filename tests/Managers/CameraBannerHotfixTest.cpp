/*
 * Checks that a camera moves back and down along its own axes while the banner setting is on, and
 * returns to its start once the setting is off and FixCamera runs again. A repeated call must not
 * add a second shift.
 */
#include "Managers/CameraBannerHotfix.h"

#include "Data/DataContent.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

namespace {

class CameraBannerHotfixTest : public TestWorld {
protected:
    DataContent content;
};

TEST_F(CameraBannerHotfixTest, ShiftsTheCameraOnceWhileTheBannerShowsAndBackAfter) {
    GameSettings& settings = GameSettings::RequireInstance();
    settings.SetIsBannerEnabled(true);
    SceneObject& object = SceneObject::Create("TableCamera");
    object.GetTransform().SetPosition({-8, 12, 0});
    object.GetTransform().LookAt({0, 6.5f, 0});
    Camera& camera = object.AddComponent<Camera>();
    const Transform& eye = camera.GetTransform();
    const Vector3 start = eye.Position();
    const Vector3 shifted = start + eye.Forward() * -1.2f + eye.Up() * -0.3f;

    // The object stays inactive until `_camera` is set, because waking must already shift the
    // camera: the first check below runs before the test makes its own FixCamera call.
    object.SetActive(false);
    CameraBannerHotfix& hotfix = object.AddComponent<CameraBannerHotfix>();
    SetDesignerReference(hotfix, "_camera", camera);
    object.SetActive(true);
    EXPECT_NEAR(Distance(eye.Position(), shifted), 0, 1e-4f);
    hotfix.FixCamera();
    EXPECT_NEAR(Distance(eye.Position(), shifted), 0, 1e-4f) << "a second call while the banner shows does nothing";

    settings.SetIsBannerEnabled(false);
    hotfix.FixCamera();
    EXPECT_NEAR(Distance(eye.Position(), start), 0, 1e-4f);
    EXPECT_FALSE(hotfix.IsFixed());
}

} // namespace
