/*
 * Checks Vfx on the "Firework" prefab, whose main particle system has an "Embers" child, and on a
 * bare object with no system. The tests follow a play from its fresh start through its sounds to a
 * stop, which is reported only when the last particle has died. They also cover the start colour
 * and the drift taken from a rigidbody, which runs as a tween.
 */
#include "Framework/Components/Vfx.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Content/Resources.h"
#include "Engine/Math/MathAssertions.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/DesignerReference.h"
#include "Framework/FrameworkContent.h"
#include "Support/TestWorld.h"

using ZorvTools::Vfx;

namespace {

class VfxTest : public TestWorld {
protected:
    Vfx& MakeFirework() { return *Resources::Instantiate("Firework").GetComponent<Vfx>(); }
    static ParticleSystem& Embers(Vfx& vfx) { return *vfx.Owner().Find("Embers")->GetComponent<ParticleSystem>(); }

    FrameworkContent content;
};

TEST_F(VfxTest, PlayStartsTheSystemAndItsChildrenAfresh) {
    Vfx& vfx = MakeFirework();
    EXPECT_TRUE(vfx.MainSystem()->IsPlaying()) << "played when enabled";
    StepSeconds(0.1);
    ASSERT_GT(vfx.MainSystem()->ParticleCount(), 0);
    ASSERT_GT(Embers(vfx).ParticleCount(), 0);
    // Only the child is stopped, so Play has to restart it too and not just the main system.
    Embers(vfx).Stop(false);

    vfx.Play();
    // Read before any step, so zero means that Play cleared the old particles rather than letting
    // them die out.
    EXPECT_EQ(vfx.MainSystem()->ParticleCount(), 0);
    EXPECT_EQ(Embers(vfx).ParticleCount(), 0);
    EXPECT_TRUE(vfx.MainSystem()->IsPlaying());
    EXPECT_TRUE(Embers(vfx).IsPlaying());
}

TEST_F(VfxTest, EachPlaySoundsOneOfItsClipsOrTheSourcesOwn) {
    AudioSystem::Install(world, AudioOutput::Capture);
    const auto clip = [](const char* name) -> SoundClip& {
        SoundClip& made =
            Assets::Create<SoundClip>(std::make_shared<const AudioClip>(name, 1, std::vector<float>(4800)));
        made.SetName(name);
        return made;
    };
    SoundClip &own = clip("own"), &pop = clip("pop"), &tick = clip("tick");
    for (bool withClips : {false, true}) {
        SCOPED_TRACE(withClips ? "with clips" : "without clips");
        Vfx& vfx = MakeFirework();
        AudioSource& source = vfx.Owner().AddComponent<AudioSource>();
        source.SetClip(&own);
        // The numbers pick from the list: 0 and 1 are the two clips, 2 is the source. Without the
        // clips field the source keeps the clip it was given above.
        SetFields(vfx, withClips ? R"({"_customClips": [0, 1], "_audioSource": 2})" : R"({"_audioSource": 2})",
                  {&pop, &tick, &source});
        // Which of the two clips a play takes is left open, so six plays are each checked against
        // both.
        for (int i = 0; i < 6; ++i) {
            // Stopped first, so that a playing source can only be the work of the Play that
            // follows.
            source.Stop();
            vfx.Play();
            EXPECT_TRUE(source.IsPlaying());
            if (withClips)
                EXPECT_TRUE(source.Clip() == &pop || source.Clip() == &tick);
            else
                EXPECT_EQ(source.Clip(), &own);
        }
        world.DestroyImmediate(vfx.Owner());
    }
}

TEST_F(VfxTest, AStopCallbackRunsOnceWhenTheLastParticleIsGone) {
    Vfx& vfx = MakeFirework();
    int stops = 0, callbacks = 0;
    // This subscription stays for every stop, while the callback handed to Stop belongs to that
    // one stop.
    vfx.ParticleStopped.Add(&vfx, [&] { ++stops; });
    StepSeconds(0.3);

    vfx.Stop(Callback<>(&vfx, [&] { ++callbacks; }));
    Step();
    EXPECT_GT(vfx.MainSystem()->ParticleCount(), 0) << "live particles finish";
    EXPECT_FALSE(Embers(vfx).IsEmitting());
    EXPECT_EQ(callbacks, 0);
    // Longer than the longest particle life of 0.2 seconds, so no particle is left by the end.
    StepSeconds(0.3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(callbacks, 1);

    vfx.Play();
    StepSeconds(0.3);
    // Stopped without a callback: the event count rises to 2 and the earlier callback must not run
    // again.
    vfx.Stop();
    StepSeconds(0.3);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(VfxTest, WithoutAParticleSystemNothingHappens) {
    Vfx& bare = SceneObject::Create("Bare").AddComponent<Vfx>();
    int callbacks = 0;
    bare.Play();
    // The callback is dropped, not run at once, so a caller that waits for it must know there is a
    // system to stop.
    bare.Stop(Callback<>(&bare, [&] { ++callbacks; }));
    bare.ApplyVelocityFrom(nullptr);
    StepSeconds(0.5);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(VfxTest, TheStartColourReachesEverySystemBelow) {
    Vfx& vfx = MakeFirework();
    vfx.SetStartedColorRecurcively(Color(1, 0.5f, 0, 1));
    EXPECT_EQ(vfx.MainSystem()->Main().startColor, ColorRange(Color(1, 0.5f, 0, 1)));
    EXPECT_EQ(Embers(vfx).Main().startColor, ColorRange(Color(1, 0.5f, 0, 1)));
}

TEST_F(VfxTest, TheEffectDriftsWithItsBodyForOneLifetimeUntilDestroyed) {
    SceneObject& ball = SceneObject::Create("Ball");
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    // Without gravity the body keeps the velocity set below, and the drift has one direction.
    body.SetUseGravity(false);
    body.SetVelocity({5, 0, 0});
    Vfx& vfx = MakeFirework();
    vfx.GetTransform().SetPosition({0, 1, 0});

    vfx.ApplyVelocityFrom(&body);
    // Runs past the 0.2 second life to show the drift ends there: 5 * 0.2 = 1 along x, not the
    // 1.25 of the whole wait.
    StepSeconds(0.25);
    EXPECT_TRUE(Near(vfx.GetTransform().Position(), Vector3(1, 1, 0), 1e-4f)) << "5 m/s over the longest life, 0.2 s";

    vfx.ApplyVelocityFrom(&body);
    Step();
    // Destroyed one step into a new drift, so a tween that outlived its component would still be
    // counted.
    World::Current().Destroy(vfx);
    Step();
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
