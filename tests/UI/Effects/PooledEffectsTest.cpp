/*
 * Covers effects that come from a pool, a background that fades in and out, and a button that
 * opens the support page. A pooled effect is asked for through static calls on its own class,
 * which reach the factory in the world, and goes back under that factory when its lifetime ends.
 * The background keeps its shown or hidden state, so a repeated request leaves a running fade
 * alone. The tests step time to just before and just after each deadline.
 */
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Framework/UI/ScalableZorvButton.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"
#include "UI/Effects/SupportButtonModule.h"
#include "UI/Effects/VfxFactory.h"
#include "UI/Effects/VipBackground.h"

namespace {

class PooledEffectsTest : public TestWorld {
protected:
    /// A factory with an explosion of the given lifetime and a kept sparkle of type 1.
    VfxFactory& Factory(float explosionLifetime) {
        VfxTyped& explosion = Effect("Explosion", 0, explosionLifetime);
        VfxTyped& sparkle = Effect("Sparkle", 1, -1);
        VfxFactory& factory = SceneObject::Create("Effects").AddComponent<VfxFactory>();
        // The numbers in the field text are positions in the object list, so 0 is the explosion
        // and 1 the sparkle.
        SetFields(factory, R"({"_productTemplates":[0,1]})", {&explosion, &sparkle});
        return factory;
    }
    VfxTyped& Effect(const std::string& name, int type, float lifetime) {
        SceneObject& object = SceneObject::CreateTemplate(name);
        ParticleSystem& particles = object.AddComponent<ParticleSystem>();
        VfxTyped& effect = object.AddComponent<VfxTyped>();
        // Doubled braces come out of fmt as single ones: type 1 with lifetime -1 gives
        // {"_typeIndex":1,"_lifetime":-1,"_particleSystem":0}.
        SetFields(effect, fmt::format(R"({{"_typeIndex":{},"_lifetime":{},"_particleSystem":0}})", type, lifetime),
                  {&particles});
        return effect;
    }
};

TEST_F(PooledEffectsTest, AnEffectPlaysWhereAskedAndGoesBackToThePoolAfterItsLifetime) {
    // The factory has to exist before the static Create calls, which aren't given one.
    VfxFactory& factory = Factory(1);
    VfxTyped* explosion = VfxTyped::CreateExplosionScaled({1, 2, 3}, Vector3(2));
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(explosion->GetTransform().LocalScale(), Vector3(2));
    ASSERT_NE(explosion->Owner().GetComponent<ParticleSystem>(), nullptr);
    EXPECT_TRUE(explosion->Owner().GetComponent<ParticleSystem>()->IsPlaying());

    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    // Moved away from the factory so that its later parent proves the return to the pool and not
    // just that it never left.
    explosion->GetTransform().SetParent(&elsewhere.GetTransform());
    // The lifetime is 1 s: at 0.9 s the effect is still out, at 1.1 s it has been put back.
    StepSeconds(0.9);
    EXPECT_TRUE(explosion->Owner().ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(explosion->Owner().ActiveSelf());
    EXPECT_EQ(explosion->GetTransform().Parent(), &factory.GetTransform()) << "waits under its factory";
    EXPECT_EQ(factory.PooledCount(), 1u);
    // The same pointer comes back, so the factory reuses a waiting effect before it makes another.
    // Anyone who keeps a pointer past the lifetime may find it playing for someone else.
    EXPECT_EQ(VfxTyped::CreateExplosion({0, 0, 0}), explosion) << "the pooled one serves again";

    VfxTyped* sparkle = VfxTyped::Create(1, {0, 0, 0}, Vector3(1));
    StepSeconds(5);
    EXPECT_TRUE(sparkle->Owner().ActiveSelf()) << "a negative lifetime keeps the effect out";
    // No template has type 7, so the caller gets null and has to check for it.
    EXPECT_EQ(VfxTyped::Create(7, {0, 0, 0}, Vector3(1)), nullptr);
}

class VipBackgroundTest : public TestWorld {
protected:
    VipBackgroundTest() {
        SceneObject& object = SceneObject::Create("Vip Background");
        MeshDrawer& drawer = object.AddComponent<MeshDrawer>();
        drawer.SetSharedMaterial(&Assets::Create<Material>("Unlit Transparent"));
        ParticleSystem& particles =
            SceneObject::Create("Sparkles", &object.GetTransform()).AddComponent<ParticleSystem>();
        background = &object.AddComponent<VipBackground>();
        SetFields(*background, R"({"_meshRenderer":0,"_particleSystem":1})", {&drawer, &particles});
        // Gives each test a known start: hidden, with an opacity of 0 and no fade running.
        background->HideImmediate();
    }
    ParticleSystem& Particles() { return *background->Owner().Find("Sparkles")->GetComponent<ParticleSystem>(); }

    Ref<VipBackground> background;
};

TEST_F(VipBackgroundTest, ShowingAndHidingFadeOnceAndOnlyWhenTheStateChanges) {
    EXPECT_EQ(background->Opacity(), 0);
    background->Show(1);
    EXPECT_TRUE(Particles().IsPlaying());
    StepSeconds(0.5);
    // Half of a 1 s fade has passed. An even fade would stand at 0.5, so a higher value shows that
    // it is fast at first and slows down.
    const float halfway = background->Opacity();
    EXPECT_GT(halfway, 0.5f) << "eases out";
    background->Show(1);
    // A restarted fade would be only 0.1 s old by now and well below the halfway value.
    StepSeconds(0.1);
    EXPECT_GT(background->Opacity(), halfway) << "a second show does not restart the fade";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(background->Opacity(), 1);
    EXPECT_FLOAT_EQ(background->Owner().GetComponent<MeshDrawer>()->GetMaterial()->MainColor().a, 1);

    // The first number is the fade's length and the second its delay, so the fade runs from 0.2 s
    // to 0.7 s. The checks fall at 0.15 s and 0.75 s.
    background->Hide(0.5, 0.2f);
    EXPECT_FALSE(Particles().IsEmitting());
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(background->Opacity(), 1) << "waits out its delay";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(background->Opacity(), 0);
    background->Hide(0.5);
    background->SetOpacity(1.5f);
    // An opacity above 1 is held to 1.
    EXPECT_FLOAT_EQ(background->Opacity(), 1);
}

TEST_F(PooledEffectsTest, TheSupportButtonOpensTheSupportPage) {
    PublisherSdk::Install(world, {});
    SceneObject& object = SceneObject::Create("Support");
    auto& button = object.AddComponent<ZorvTools::UI::ScalableZorvButton>();
    object.AddComponent<SupportButtonModule>();
    Step();
    button.Clicked.Raise();
    // Opening the page leaves a warning in the test log. The count adds up over the whole test, so
    // a second click that was heard would make it 2.
    EXPECT_EQ(log.Count(LogLevel::Warning, "support page"), 1);
    object.SetActive(false);
    button.Clicked.Raise();
    EXPECT_EQ(log.Count(LogLevel::Warning, "support page"), 1) << "a switched-off module stops listening";
}

} // namespace
