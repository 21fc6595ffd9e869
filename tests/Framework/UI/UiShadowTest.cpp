/*
 * Takes a shade through one show and one hide, stepping frames to catch the delay, the fade and
 * the pause before the callback. Make clones it from a template whose image uses a shared
 * material, and the fade must change only the clone's own material.
 */
#include "Framework/UI/UiShadow.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

using namespace ZorvTools::UI;

namespace {

class UiShadowTest : public TestWorld {
protected:
    /// A shade made from a template, as a scene holds one, over a shared material.
    UiShadow& Make() {
        SceneObject& pattern = SceneObject::CreateTemplate("Shade");
        auto& image = pattern.AddComponent<UiImage>();
        image.SetMaterial(&shared);
        auto& shadow = pattern.AddComponent<UiShadow>();
        SetDesignerReference(shadow, "_shadow", image);
        return world.Clone(shadow);
    }
    UiImage& Image(UiShadow& shadow) { return *shadow.Owner().GetComponent<UiImage>(); }
    // The fallback of -1 tells a value that was never written from a fade of 0.
    float Fade(UiShadow& shadow) { return Image(shadow).GetMaterial()->GetFloat(UiShadow::Fade, -1); }

    Material& shared = Assets::Create<Material>();
};

TEST_F(UiShadowTest, ShowsAndHidesInRealTimeOnItsOwnMaterial) {
    UiShadow& shadow = Make();
    EXPECT_NE(Image(shadow).GetMaterial().Get(), &shared) << "fading must not touch the shared material";
    // Starts hidden, so the later checks prove that Show itself enables the image, and only after
    // its delay.
    Image(shadow).SetEnabled(false);
    // The shade runs on real time, so stopping game time must not hold it up.
    world.SetTimeScale(0);

    int shown = 0, hidden = 0;
    shadow.Show([&] { ++shown; }, 0.1f);
    Step(3);
    EXPECT_FALSE(Image(shadow).Enabled()) << "waits for the delay";
    Step(40); // 0.1 s delay and 0.5 s fade passed, but not the 0.2 s after it
    EXPECT_TRUE(Image(shadow).Enabled());
    EXPECT_FLOAT_EQ(Fade(shadow), 1.0f);
    EXPECT_EQ(shown, 0);
    Step(15);
    EXPECT_EQ(shown, 1);

    shadow.Hide([&] { ++hidden; });
    // The fade has reached 0 here, but the image stays enabled until the pause after it ends; then
    // it is disabled and the callback runs.
    Step(40);
    EXPECT_FLOAT_EQ(Fade(shadow), 0.0f);
    EXPECT_TRUE(Image(shadow).Enabled());
    Step(10);
    EXPECT_FALSE(Image(shadow).Enabled());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shared.GetFloat(UiShadow::Fade, -1), -1);
}

} // namespace
