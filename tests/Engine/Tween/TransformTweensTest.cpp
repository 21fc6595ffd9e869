/*
 * Checks the tweens that move, turn and scale a Transform, and the paths they can follow. A table
 * runs the simple helpers on a child object under an offset parent, so that world and local
 * results differ. Later tests measure rotation paths, the even spacing of points on a path, and
 * objects that travel along one. Each test creates its scene objects, steps the world's clock and
 * compares the pose with a small tolerance.
 */
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Tween/Tweens.h"
#include "Support/TestWorld.h"

#include <functional>

namespace {

class TransformTweensTest : public TestWorld {};

// Compares by the distance between the two points, not axis by axis, and prints the actual point
// on failure.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(TransformTweensTest, EachHelperLandsItsPartOfThePoseExactly) {
    // The name marks failures, the first function starts the tweens, and the second checks the
    // pose after they have ended.
    struct Row {
        const char* name;
        std::function<void(Transform&)> tween;
        std::function<void(Transform&)> check;
    };
    const Quaternion quarterTurn = glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    const Row rows[] = {
        {"world position",
         [](Transform& t) {
             TweenPosition(t, {1, 2, 3}, 0.5f);
         },
         [](Transform& t) {
             ExpectNear(t.Position(), {1, 2, 3});
         }},
        {"local position",
         [](Transform& t) {
             TweenLocalPosition(t, {1, 0, 0}, 0.5f);
         },
         [](Transform& t) {
             // The parent sits at (10, 0, 1) without rotation, so local (1, 0, 0) is world (11, 0,
             // 1).
             ExpectNear(t.Position(), {11, 0, 1});
         }},
        {"world y only",
         [](Transform& t) {
             // Two tweens of one transform overlap here, and neither may overwrite the other's
             // axis. World x ends at 10 - 3 = 7, y at 4, and z keeps the parent's 1.
             TweenPositionY(t, 4, 0.5f);
             TweenLocalPositionX(t, -3, 0.25f);
         },
         [](Transform& t) {
             ExpectNear(t.Position(), {7, 4, 1});
         }},
        {"local z only", [](Transform& t) { TweenLocalPositionZ(t, -1, 0.5f); },
         [](Transform& t) {
             ExpectNear(t.LocalPosition(), {0, 0, -1});
         }},
        {"world rotation", [&](Transform& t) { TweenRotation(t, quarterTurn, 0.5f); },
         [&](Transform& t) { EXPECT_GT(std::abs(glm::dot(t.Rotation(), quarterTurn)), 0.99999f); }},
        {"local Euler angles", [](Transform& t) { TweenLocalRotation(t, Vector3(30, 90, 0), 0.5f); },
         [](Transform& t) {
             // A wider tolerance, in degrees, because the angles are worked back from a rotation.
             ExpectNear(t.LocalEulerAngles(), {30, 90, 0}, 1e-2f);
         }},
        {"uniform scale", [](Transform& t) { TweenScale(t, 2, 0.5f); },
         [](Transform& t) {
             // The single number is applied to all three axes.
             ExpectNear(t.LocalScale(), {2, 2, 2});
         }},
        {"scale by axis",
         [](Transform& t) {
             TweenScale(t, {1, 3, 1}, 0.5f);
         },
         [](Transform& t) {
             ExpectNear(t.LocalScale(), {1, 3, 1});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh objects for each row, so no row starts from the pose the last one left.
        SceneObject& parent = SceneObject::Create("Counter");
        parent.GetTransform().SetPosition({10, 0, 1});
        SceneObject& child = SceneObject::Create("Cup", &parent.GetTransform());
        row.tween(child.GetTransform());
        StepSeconds(0.55);
        row.check(child.GetTransform());
        // The tweens last at most 0.5 seconds, so after 0.55 none may still hold the transform.
        EXPECT_FALSE(Tweens::IsTweening(&child.GetTransform()));
        World::Current().DestroyImmediate(parent);
    }
}

TEST_F(TransformTweensTest, RotatingThroughAnglesTurnsThePathTheShortestWayDoesNot) {
    SceneObject& fan = SceneObject::Create("Fan");
    SceneObject& sign = SceneObject::Create("Sign");
    // Interpolates the angles themselves, so a quarter of the time gives a quarter of 360 degrees.
    TweenLocalRotation(fan.GetTransform(), Vector3(0, 360, 0), 1, RotationPath::ThroughAngles).SetEase(Ease::Linear);
    // As a rotation 360 degrees equals none at all, so the shortest way there is to stand still.
    TweenLocalRotation(sign.GetTransform(), Vector3(0, 360, 0), 1).SetEase(Ease::Linear);
    StepSeconds(0.25);
    EXPECT_NEAR(fan.GetTransform().LocalEulerAngles().y, 90, 0.5f);
    StepSeconds(0.25);
    EXPECT_NEAR(fan.GetTransform().LocalEulerAngles().y, 180, 0.5f);
    // A w of 1 or -1 means no rotation.
    EXPECT_GT(std::abs(sign.GetTransform().LocalRotation().w), 0.99999f) << "a full turn is no turn the short way";
}

TEST_F(TransformTweensTest, APathIsWalkedAtEvenSpeedThroughEveryPoint) {
    // Two sides of a 3-4-5 triangle: the open path is 3 + 4 = 7 long, and closing it adds the side
    // of 5 for 12.
    const Vector3 corner[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    TweenPath straight(corner, PathShape::Linear);
    EXPECT_FLOAT_EQ(straight.Length(), 7);
    // Fractions measure distance, not point index. 3/7 is the corner itself, and 0.5 is 3.5 along,
    // which is 0.5 past the corner.
    ExpectNear(straight.PointAt(3.0f / 7), {3, 0, 0});
    ExpectNear(straight.PointAt(0.5f), {3, 0.5f, 0});
    // A fraction above 1 stops at the last point.
    ExpectNear(straight.PointAt(2), {3, 4, 0});
    TweenPath loop(corner, PathShape::Linear, true);
    EXPECT_FLOAT_EQ(loop.Length(), 12);
    // A closed path ends where it began.
    ExpectNear(loop.PointAt(1), {0, 0, 0});

    TweenPath curve(corner, PathShape::CatmullRom);
    float nearestCorner = 1e9f;
    float largestStep = 0, smallestStep = 1e9f;
    Vector3 previous = curve.PointAt(0);
    // Walks the curve in 1000 equal fractions, noting the closest pass to the middle corner and
    // the longest and shortest step. If the fractions followed the curve's raw parameter, the
    // steps would differ in length.
    for (int i = 1; i <= 1000; ++i) {
        Vector3 point = curve.PointAt(i / 1000.0f);
        nearestCorner = std::min(nearestCorner, glm::length(point - corner[1]));
        largestStep = std::max(largestStep, glm::length(point - previous));
        smallestStep = std::min(smallestStep, glm::length(point - previous));
        previous = point;
    }
    EXPECT_LT(nearestCorner, 0.01f) << "a curve passes through its points";
    EXPECT_LT(largestStep / smallestStep, 1.05f) << "equal fractions are equal distances";
    EXPECT_GT(curve.Length(), 7) << "a curve through a corner bends wider than the straight path";
}

TEST_F(TransformTweensTest, AnObjectOnAPathStartsWhereItIsAndCanFaceAhead) {
    SceneObject& cart = SceneObject::Create("Cart");
    Transform& transform = cart.GetTransform();
    transform.SetPosition({5, 0, 0});
    PathOptions options;
    options.shape = PathShape::Linear;
    options.lookAhead = 0.01f;
    // The start is the cart's own position and is not listed. The relative points become (7, 0, 0)
    // and (7, 0, 2), so the path is 4 long and is walked in 1 second.
    TweenAlongPath(transform, {{2, 0, 0}, {2, 0, 2}}, 1, options).SetRelative().SetEase(Ease::Linear);
    StepSeconds(0.25);
    // A quarter of the time is 1 unit along the first leg, and the cart faces along x.
    ExpectNear(transform.Position(), {6, 0, 0}, 0.02f);
    ExpectNear(transform.Forward(), {1, 0, 0});
    StepSeconds(0.5);
    // Three quarters is 3 units: 2 to the corner and 1 along the second leg, now facing along z.
    ExpectNear(transform.Position(), {7, 0, 1}, 0.02f);
    ExpectNear(transform.Forward(), {0, 0, 1});
    StepSeconds(0.3);
    ExpectNear(transform.Position(), {7, 0, 2});
    SCOPED_TRACE("at the end it keeps the heading it arrived with");
    // At the last point nothing lies ahead to aim at, so the heading must not be worked out anew
    // from a zero direction.
    ExpectNear(transform.Forward(), {0, 0, 1});

    // Local points under a turned parent, on a closed curve that comes home.
    SceneObject& rack = SceneObject::Create("Rack");
    rack.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    SceneObject& tray = SceneObject::Create("Tray", &rack.GetTransform());
    PathOptions local;
    local.space = Space::Self;
    local.closed = true;
    // The tray starts at its local origin, visits the three points and returns, so it finishes
    // where it started.
    TweenAlongPath(tray.GetTransform(), {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, 1, local);
    StepSeconds(1.05);
    ExpectNear(tray.GetTransform().LocalPosition(), {0, 0, 0});

    Vector3 value(0);
    // The same path without a Transform: the getter supplies the start and the setter receives
    // each point.
    Tweens::Path([&] { return value; }, [&](Vector3 at) { value = at; }, {{0, 1, 0}, {1, 1, 0}}, 0.5f,
                 PathShape::Linear);
    StepSeconds(0.55);
    ExpectNear(value, {1, 1, 0});
}

} // namespace
