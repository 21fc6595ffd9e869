/*
 * Runs particle systems in a small test world and checks emission, lifetime, spaces, shapes,
 * trails and loading from JSON. A typical test builds a quiet system, switches on the feature
 * under test, advances the world in fixed frames and then reads the particles, quads or trail
 * strips. Emit, Clear and Stop change the count at once, whereas rates, bursts, ageing and the
 * Stopped notice need a step. Random draws come from a fixed seed, so the statistical checks
 * repeat from run to run.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Math/MathAssertions.h"
#include "Engine/Math/Matrix.h"
#include "Support/TestWorld.h"

#include <vector>

namespace {

// TestWorld supplies the world and the stepping. Tests that build several systems in turn destroy
// the owner and step once before the next, so that systems don't pile up.
class ParticleSystemTest : public TestWorld {
protected:
    /// A system that emits nothing by itself, with particles that sit still for a long time.
    ParticleSystem& MakeSystem(const char* name = "Sparks", Transform* parent = nullptr) {
        // With no rate, no speed and a point shape, a test sees just the particles and motion it
        // asks for. The lifetime of 10 s outlasts the tests that keep it, so their counts don't
        // drop through ageing.
        SceneObject& object = SceneObject::Create(name, parent);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetSeed(7);
        system.Emission().rateOverTime = 0.0f;
        system.Main().startLifetime = 10.0f;
        system.Main().startSpeed = 0.0f;
        system.Shape().kind = ShapeKind::Point;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateOverTime) {
    ParticleSystem& system = MakeSystem();
    system.Emission().rateOverTime = 25.0f;
    StepSeconds(2.0);
    // 25 per second for 2 s makes 50; one either way allows for a fraction of a particle left over
    // at the last frame.
    EXPECT_NEAR(system.ParticleCount(), 50, 1);
}

TEST_F(ParticleSystemTest, FiresBurstsAtTheirTimesAndRepeats) {
    ParticleSystem& system = MakeSystem();
    // The fields are time, count, cycles and interval. The second burst fires 3 at 1.0 s and 3
    // more at 1.25 s, so the running total goes 0, 7, 10, 13.
    system.Emission().bursts = {{0.5f, 7, 1, 0.0f}, {1.0f, 3, 2, 0.25f}};
    struct Row {
        double until;
        int count;
    };
    for (Row row : {Row{0.45, 0}, Row{0.55, 7}, Row{1.05, 10}, Row{1.2, 10}, Row{1.3, 13}, Row{3.0, 13}}) {
        // The rows hold absolute times, so the clock is subtracted. They are sampled about 0.05 s
        // away from a burst, which keeps frame rounding from deciding the count.
        StepSeconds(row.until - world.Time());
        EXPECT_EQ(system.ParticleCount(), row.count) << "at " << world.Time() << " s";
    }
}

TEST_F(ParticleSystemTest, BurstsFireAgainInEachLoopedCycle) {
    ParticleSystem& system = MakeSystem();
    system.Main().duration = 1.0f;
    // Looping is left at its default here: the burst at 0 fires again when the 1 s cycle restarts,
    // so 4 particles become 8.
    system.Emission().bursts = {{0.0f, 4, 1, 0.0f}};
    StepSeconds(0.5);
    EXPECT_EQ(system.ParticleCount(), 4);
    StepSeconds(1.0);
    EXPECT_EQ(system.ParticleCount(), 8);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = MakeSystem();
    system.Main().startLifetime = 0.5f;
    system.Emit(3);
    // The count is read 0.05 s before and 0.05 s after the 0.5 s lifetime, several frames clear of
    // the moment of death.
    StepSeconds(0.45);
    EXPECT_EQ(system.ParticleCount(), 3);
    StepSeconds(0.1);
    EXPECT_EQ(system.ParticleCount(), 0);
}

/// Either way of ending emission: the notice comes once, in the step that retires the last particle.
TEST_F(ParticleSystemTest, RaisesStoppedOnceWhenTheLastParticleDiesAfterEmissionEnds) {
    for (bool byStop : {true, false}) {
        ParticleSystem& system = MakeSystem(byStop ? "Stopped" : "Finished");
        system.Main().startLifetime = 0.3f;
        system.Main().looping = byStop;
        system.Main().duration = 0.5f;
        system.Emission().rateOverTime = 20.0f;
        std::vector<double> notices;
        // The handler keeps a reference to this pass's list, so the system is destroyed at the end
        // of the pass, before the next one makes a new list.
        system.Stopped.Add(&system, [&](ParticleSystem&) { notices.push_back(world.Time()); });

        // For the system that doesn't loop, this runs through its whole 0.5 s cycle, so emission
        // is over in both passes from here on.
        StepSeconds(0.5);
        if (byStop) {
            system.Stop();
            EXPECT_FALSE(system.IsPlaying());
            EXPECT_TRUE(system.IsAlive());
        }
        double emissionEnd = world.Time();
        // Half a lifetime later the newest particles, born at most about 0.05 s before the end at
        // 20 per second, are still alive.
        StepSeconds(0.15);
        EXPECT_TRUE(notices.empty()) << "live particles hold the notice back";
        EXPECT_GT(system.ParticleCount(), 0);
        StepSeconds(2.0);
        ASSERT_EQ(notices.size(), 1u) << (byStop ? "stopped by a call" : "stopped at the end of its cycle");
        EXPECT_GE(notices[0], emissionEnd + 0.15);
        // The last particle lives at most 0.3 s past the end of emission; two frames are allowed
        // for finding it dead and raising the notice.
        EXPECT_LE(notices[0], emissionEnd + 0.3 + 2 * FrameSeconds);
        EXPECT_FALSE(system.IsPlaying());
        EXPECT_FALSE(system.IsAlive());
        Destroy(system.Owner());
        Step();
    }
}

TEST_F(ParticleSystemTest, ClearRemovesParticlesAtOnceAndEmissionGoesOn) {
    ParticleSystem& system = MakeSystem();
    system.Emission().rateOverTime = 30.0f;
    int notices = 0;
    system.Stopped.Add(&system, [&](ParticleSystem&) { ++notices; });
    StepSeconds(0.5);
    // 30 per second for 0.5 s is about 15, so a threshold of 10 shows emission without depending
    // on the exact frame.
    ASSERT_GT(system.ParticleCount(), 10);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
    StepSeconds(0.5);
    EXPECT_GT(system.ParticleCount(), 10);

    // The first argument includes the children, the second also removes the live particles.
    system.Stop(true, true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(notices, 0) << "the notice comes with the next step";
    Step();
    EXPECT_EQ(notices, 1);
    // Further steps would show a notice that repeats for as long as the system stays stopped.
    Step(10);
    EXPECT_EQ(notices, 1);
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildrenOnlyWhenAsked) {
    ParticleSystem& parent = MakeSystem("Parent");
    ParticleSystem& child = MakeSystem("Child", &parent.GetTransform());
    parent.Stop(true, true);
    EXPECT_FALSE(child.IsPlaying());
    // Passing false limits the call to this system; the default, used below, takes the children
    // along.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Emit(2);
    child.Emit(3);
    parent.Clear(false);
    EXPECT_EQ(child.ParticleCount(), 3);
    parent.Stop(false);
    EXPECT_TRUE(child.IsPlaying());
    // By now the parent is stopped and empty, so the playing child is the sole reason for true.
    // Asked without its children, it reports false.
    EXPECT_TRUE(parent.IsAlive()) << "a playing child keeps the family alive";
    EXPECT_FALSE(parent.IsAlive(false));
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirParentAndWorldParticlesStay) {
    SceneObject& carrier = SceneObject::Create("Carrier");
    ParticleSystem& local = MakeSystem("Local", &carrier.GetTransform());
    ParticleSystem& inWorld = MakeSystem("World", &carrier.GetTransform());
    inWorld.Main().space = SimulationSpace::World;
    carrier.GetTransform().SetPosition(Vector3(1, 0, 0));
    local.Emit(1);
    inWorld.Emit(1);
    // The particles are born while the carrier is at (1, 0, 0). Their speed is 0, so a later
    // change of place can come from nothing but the carrier.
    Step();
    carrier.GetTransform().SetPosition(Vector3(6, 2, 0));
    Step();

    // Quad positions are given in the system's simulation space, so both systems go through
    // SimulationToWorld to be compared in the same space.
    auto worldPosition = [](const ParticleSystem& system) {
        return TransformPoint(system.SimulationToWorld(), system.Billboards()[0].position);
    };
    EXPECT_TRUE(Near(worldPosition(local), Vector3(6, 2, 0)));
    EXPECT_TRUE(Near(worldPosition(inWorld), Vector3(1, 0, 0)));
}

TEST_F(ParticleSystemTest, WorldParticlesAreBornAlongTheEmittersPathButNotAlongAMoveBeforePlay) {
    ParticleSystem& system = MakeSystem();
    system.Main().space = SimulationSpace::World;
    system.Emission().rateOverTime = 600.0f;
    // This first step gives the emitter a previous position, and Clear drops what was born there.
    // What remains after the next step was born during the move from 0 to 1.
    Step();
    system.Clear();
    system.GetTransform().SetPosition(Vector3(1, 0, 0));
    Step();
    auto spread = [&] {
        // If nothing was born, low stays at infinity and the check below fails instead of passing
        // on an empty list.
        float low = Infinity, high = -Infinity;
        for (const Particle& particle : system.Particles()) {
            low = std::min(low, particle.position.x);
            high = std::max(high, particle.position.x);
        }
        return std::pair(low, high);
    };
    auto [low, high] = spread();
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.9f);

    system.Stop(true, true);
    // Play has to forget the old position. Otherwise the next births would be spread over the jump
    // from 1 to 50, and low would fall short of 50.
    system.GetTransform().SetPosition(Vector3(50, 0, 0));
    system.Play();
    Step();
    std::tie(low, high) = spread();
    EXPECT_EQ(low, 50.0f);
    EXPECT_EQ(high, 50.0f);
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldWhateverTheSystemsTurn) {
    ParticleSystem& system = MakeSystem();
    // The particles are simulated in local space by default, so world gravity has to be turned
    // into the rotated frame. If it weren't, the particle would fall along world x.
    system.GetTransform().SetEulerAngles(Vector3(0, 0, 90));
    system.Main().gravityModifier = 1.0f;
    system.Emit(1);
    StepSeconds(1.0);
    Vector3 fallen = TransformPoint(system.SimulationToWorld(), system.Particles()[0].position);
    EXPECT_NEAR(fallen.x, 0.0f, 1e-3f);
    // Half of 9.81 * 1² is 4.905. Stepping in frames of 1/60 s can add about 0.08 to that, hence
    // the margin of 0.2.
    EXPECT_NEAR(fallen.y, -0.5f * 9.81f, 0.2f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](uint32_t seed) {
        ParticleSystem& system = MakeSystem();
        system.SetSeed(seed);
        system.Shape().kind = ShapeKind::Cone;
        system.Main().startSpeed = ValueRange(1.0f, 4.0f);
        system.Main().startSize = ValueRange(0.1f, 0.5f);
        system.Main().startColor = ColorRange(Color::Red, Color::Blue);
        system.Emission().rateOverTime = 40.0f;
        system.Main().gravityModifier = 0.5f;
        StepSeconds(1.0);
        // The particles are copied because the span points into the system, which is destroyed two
        // lines below.
        std::vector<Particle> particles(system.Particles().begin(), system.Particles().end());
        Destroy(system.Owner());
        Step();
        return particles;
    };
    std::vector<Particle> first = run(11), again = run(11), other = run(12);
    ASSERT_EQ(first.size(), again.size());
    // About 40 are expected; this also rules out two empty runs that would match without testing
    // anything.
    ASSERT_GT(first.size(), 30u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, again[i].position);
        EXPECT_EQ(first[i].velocity, again[i].velocity);
        EXPECT_EQ(first[i].size, again[i].size);
        EXPECT_EQ(first[i].color, again[i].color);
    }
    EXPECT_NE(first[0].velocity, other[0].velocity);
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLifetimeRunFromBirthToDeath) {
    ParticleSystem& system = MakeSystem();
    system.Main().startLifetime = 1.0f;
    system.Main().startColor = Color(1, 1, 1, 0.5f);
    system.Main().startSize = 2.0f;
    system.OverLifetime().colorEnabled = true;
    system.OverLifetime().color = ColorGradient::Between(Color::Red, Color(0, 0, 1, 0));
    system.OverLifetime().sizeEnabled = true;
    system.OverLifetime().size = Curve::Linear(0, 1, 1, 0.25f);
    system.Emit(1);

    ParticleQuad born = system.Billboards()[0];
    // The gradient multiplies the start colour: red with alpha 1 times white with alpha 0.5 gives
    // red with alpha 0.5.
    EXPECT_EQ(born.color, Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(born.size, 2.0f);
    // Half a frame less than the lifetime stops the particle just before it dies. At 59/60 of its
    // life the size is 2 * (1 - 0.75 * 0.983), about 0.525, which is inside the 0.03 allowed
    // around 0.5.
    StepSeconds(1.0 - FrameSeconds / 2);
    ASSERT_EQ(system.ParticleCount(), 1);
    ParticleQuad old = system.Billboards()[0];
    EXPECT_NEAR(old.color.r, 0.0f, 0.02f);
    EXPECT_NEAR(old.color.b, 1.0f, 0.02f);
    EXPECT_NEAR(old.color.a, 0.0f, 0.02f);
    EXPECT_NEAR(old.size, 0.5f, 0.03f);
}

TEST_F(ParticleSystemTest, TheGameCanRewriteLiveParticles) {
    ParticleSystem& system = MakeSystem();
    system.Emit(3);
    std::span<Particle> particles = system.Particles();
    // Writing through the span changes the live particles: with no lifetime left, this one is
    // retired by the next step.
    particles[0].remainingLifetime = 0.0f;
    particles[1].velocity = Vector3(0, 0, 60);
    particles[2].color = Color::Green;
    EXPECT_EQ(system.Billboards()[2].color, Color::Green) << "the quads follow what was written";
    Step();
    ASSERT_EQ(system.ParticleCount(), 2);
    // The others keep their order and move down one place, so the old particle 1 is now at 0.
    // Filling the gap with the last particle would put the green one here. At 60 per second it
    // travels 1 in a frame of 1/60 s.
    EXPECT_TRUE(Near(system.Particles()[0].position, Vector3(0, 0, 1), 1e-4f));
    EXPECT_EQ(system.Particles()[1].color, Color::Green);
}

TEST_F(ParticleSystemTest, EmitsNoMoreThanItsMaximum) {
    ParticleSystem& system = MakeSystem();
    system.Main().maxParticles = 5;
    system.Emit(4);
    // Four are alive already, so just one of the ten in the burst finds room.
    system.Emission().bursts = {{0.0f, 10, 1, 0.0f}};
    Step();
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_EQ(system.MaxParticles(), 5);
}

TEST_F(ParticleSystemTest, EmitOptionsPlaceParticlesAndCanKeepTheShapesSpread) {
    ParticleSystem& system = MakeSystem();
    system.Shape().kind = ShapeKind::Box;
    system.Shape().boxSize = Vector3(2, 0, 0);
    EmitOptions options;
    options.position = Vector3(0, 5, 0);
    options.velocity = Vector3(1, 0, 0);
    options.color = Color::Blue;
    system.Emit(options, 1);
    // The shape's offset is now added to the given position: a box 2 wide moves x by at most 1
    // either way and leaves y at 5.
    options.applyShapeToPosition = true;
    system.Emit(options, 20);
    auto particles = system.Particles();
    EXPECT_EQ(particles[0].position, Vector3(0, 5, 0));
    EXPECT_EQ(particles[0].velocity, Vector3(1, 0, 0));
    EXPECT_EQ(particles[0].color, Color::Blue);
    float spread = 0.0f;
    for (size_t i = 1; i < particles.size(); ++i) {
        EXPECT_FLOAT_EQ(particles[i].position.y, 5.0f);
        EXPECT_LE(std::abs(particles[i].position.x), 1.0f);
        spread = std::max(spread, std::abs(particles[i].position.x));
    }
    // Without the shape every x would be 0; twenty random draws reaching past 0.5 show that the
    // offset really varies.
    EXPECT_GT(spread, 0.5f);
}

TEST_F(ParticleSystemTest, ShapesKeepParticlesInsideAndSendThemTheirWay) {
    struct Row {
        ShapeKind kind;
        float largestDistance;
        Vector3 meanDirection; ///< roughly
    };
    // The distances are the farthest birth points of the default shapes: for a box with sides of
    // 1, half the diagonal is √3 / 2, about 0.87. Directions spread evenly over a sphere cancel
    // out, while over a half sphere they average 0.5 along its axis.
    for (Row row : {Row{ShapeKind::Point, 0.0f, Vec3::Forward}, Row{ShapeKind::Sphere, 1.0f, Vec3::Zero},
                    Row{ShapeKind::Hemisphere, 1.0f, Vector3(0, 0, 0.5f)}, Row{ShapeKind::Cone, 1.0f, Vec3::Forward},
                    Row{ShapeKind::Box, 0.87f, Vec3::Forward}, Row{ShapeKind::Circle, 1.0f, Vec3::Zero},
                    Row{ShapeKind::Edge, 1.0f, Vec3::Up}}) {
        ParticleSystem& system = MakeSystem();
        system.Main().startSpeed = 1.0f;
        system.Shape().kind = row.kind;
        // The particles are read without a step in between, so their positions are still the
        // places of birth.
        system.Emit(400);
        Vector3 mean(0.0f);
        float largest = 0.0f;
        for (const Particle& particle : system.Particles()) {
            largest = std::max(largest, Magnitude(particle.position));
            mean += particle.velocity / 400.0f;
            EXPECT_NEAR(Magnitude(particle.velocity), 1.0f, 1e-4f);
            if (row.kind == ShapeKind::Hemisphere) {
                EXPECT_GE(particle.velocity.z, 0.0f);
            }
            if (row.kind == ShapeKind::Cone) {
                // The default cone opens 25 degrees from its axis, so the forward part of a unit
                // velocity is at least cos 25°, about 0.906.
                EXPECT_GE(particle.velocity.z, std::cos(25.0f * Deg2Rad) - 1e-4f);
            }
            if (row.kind == ShapeKind::Circle || row.kind == ShapeKind::Cone) {
                EXPECT_FLOAT_EQ(particle.position.z, 0.0f);
            }
        }
        EXPECT_LE(largest, row.largestDistance + 1e-4f) << int(row.kind);
        // The outermost of 400 particles must come within a tenth of the limit, so a shape that
        // bunches near its centre fails too.
        EXPECT_GE(largest, row.largestDistance * 0.9f) << int(row.kind);
        EXPECT_TRUE(Near(mean, row.meanDirection, 0.12f)) << int(row.kind);
        Destroy(system.Owner());
        Step();
    }
}

TEST_F(ParticleSystemTest, TrailsRunFromTheParticleBackAlongItsPath) {
    ParticleSystem& system = MakeSystem();
    system.Trails().enabled = true;
    system.Trails().lifetime = 0.2f;
    system.Trails().minVertexDistance = 0.0f;
    // At 60 frames per second, 0.2 s needs about 12 points, so 16 leaves the lifetime, not the
    // cap, to set the trail's length.
    system.Trails().maxPoints = 16;
    system.Trails().widthMultiplier = 0.5f;
    system.Trails().sizeAffectsWidth = false;
    EmitOptions options;
    options.velocity = Vector3(6, 0, 0);
    system.Emit(options, 1);
    StepSeconds(1.0);

    ASSERT_EQ(system.TrailStrips().size(), 1u);
    TrailStrip strip = system.TrailStrips()[0];
    // A strip is a range within one vertex array, so its points have to be cut out before use; the
    // first is the particle's own end.
    auto vertices = system.TrailVertices().subspan(strip.first, strip.count);
    EXPECT_EQ(vertices[0].position, system.Particles()[0].position);
    EXPECT_FLOAT_EQ(vertices[0].width, 0.5f);
    for (size_t i = 1; i < vertices.size(); ++i)
        EXPECT_LT(vertices[i].position.x, vertices[i - 1].position.x + 1e-5f);
    float length = vertices[0].position.x - vertices.back().position.x;
    // 6 units per second over 0.2 s makes 1.2; the trail may differ by one frame of travel, 0.1.
    EXPECT_NEAR(length, 6.0f * 0.2f, 6.0f * FrameSeconds + 1e-3f) << "only the last 0.2 s are kept";
}

TEST_F(ParticleSystemTest, StopsStepWhileItsObjectIsInactive) {
    ParticleSystem& system = MakeSystem();
    system.Emission().rateOverTime = 60.0f;
    StepSeconds(0.5);
    int count = system.ParticleCount();
    system.Owner().SetActive(false);
    StepSeconds(0.5);
    // Had it gone on stepping, 60 per second would have added about 30 particles.
    EXPECT_EQ(system.ParticleCount(), count);
    EXPECT_TRUE(ParticleSystem::Enabled().empty());
}

TEST_F(ParticleSystemTest, ReadsRangesAndColoursFromContent) {
    ParticleMain main;
    // One number gives a constant and a pair gives a range; a colour may be a hex string or a list
    // of components. A pair with equal ends, such as [0.5, 0.5], still counts as constant.
    std::string error = FromJson(main, R"({"startSpeed": [1, 3], "startSize": 2, "startColor": ["#FF0000", [0, 0, 1]],
        "startLifetime": [0.5, 0.5], "space": "World"})");
    ASSERT_EQ(error, "");
    EXPECT_EQ(main.startSpeed, ValueRange(1, 3));
    EXPECT_EQ(main.startSize, ValueRange(2));
    EXPECT_EQ(main.startColor, ColorRange(Color::Red, Color::Blue));
    EXPECT_TRUE(main.startLifetime.IsConstant());
    EXPECT_EQ(main.space, SimulationSpace::World);
    ParticleMain again;
    // Writing and reading back must keep both ends of a range, or saved content would change on
    // the next load.
    ASSERT_EQ(FromJson(again, ToJson(main)), "");
    EXPECT_EQ(again.startColor, main.startColor);
    EXPECT_EQ(again.startSpeed, main.startSpeed);
    // Three numbers fit neither a constant nor a range, so they have to be reported, not cut
    // short.
    EXPECT_NE(FromJson(main, R"({"startSpeed": [1, 2, 3]})"), "");
}

} // namespace
