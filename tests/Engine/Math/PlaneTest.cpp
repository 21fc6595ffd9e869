/*
 * Checks ray casts against a plane, signed distances to it, and the unit direction that a ray
 * maintains. Distances along a ray are in world units only because the ray normalises its
 * direction, so the tests pass directions of other lengths on purpose. A miss is an empty
 * optional, not a negative or infinite number.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Plane.h"
#include "MathAssertions.h"

namespace {

struct RayCase {
    const char* name;
    Ray ray;
    std::optional<float> distance;
};

// In the slanted case the direction (4, -3, 0) has length 5 and becomes (0.8, -0.6, 0). Dropping
// from 10.5 to 7.5 takes 3 / 0.6 = 5 units; without normalising, the answer would be 1. Starting
// on the plane counts as a hit at 0.
TEST(Plane, RaycastFindsTheCrossingFromEitherSide) {
    const Plane dragPlane(Vec3::Up, Vector3(0.0f, 7.5f, 0.0f));
    const std::vector<RayCase> cases = {
        {"straight down from above", Ray(Vector3(1.0f, 10.0f, 2.0f), Vec3::Down), 2.5f},
        {"slanted, unnormalised direction", Ray(Vector3(0.0f, 10.5f, 0.0f), Vector3(4.0f, -3.0f, 0.0f)), 5.0f},
        {"up from below", Ray(Vector3(0.0f, 0.0f, 0.0f), Vec3::Up), 7.5f},
        {"starting on the plane", Ray(Vector3(3.0f, 7.5f, 3.0f), Vec3::Down), 0.0f},
        {"parallel", Ray(Vector3(0.0f, 10.0f, 0.0f), Vec3::Right), std::nullopt},
        {"pointing away", Ray(Vector3(0.0f, 10.0f, 0.0f), Vec3::Up), std::nullopt},
        {"no direction", Ray(Vector3(0.0f, 10.0f, 0.0f), Vec3::Zero), std::nullopt},
    };
    for (const RayCase& c : cases) {
        const std::optional<float> hit = dragPlane.Raycast(c.ray);
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-5f) << c.name;
            EXPECT_NEAR(c.ray.GetPoint(*hit).y, 7.5f, 1e-5f) << c.name;
        }
    }
}

TEST(Plane, SidesDistancesAndClosestPoints) {
    // The normal becomes (0, 0, 1) and the stored distance is minus its dot product with the
    // point, -3. The signed distance of z = 5 is then 5 - 3 = 2. A point on the plane itself is
    // not on its positive side.
    const Plane plane(Vector3(0.0f, 0.0f, 2.0f), Vector3(5.0f, 5.0f, 3.0f));
    EXPECT_TRUE(Near(plane.normal, Vec3::Forward));
    EXPECT_FLOAT_EQ(plane.distance, -3.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(0.0f, 0.0f, 5.0f)), 2.0f);
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(Vector3(9.0f, 9.0f, 1.0f)), -2.0f);
    EXPECT_TRUE(plane.GetSide(Vector3(0.0f, 0.0f, 3.5f)));
    EXPECT_FALSE(plane.GetSide(Vector3(0.0f, 0.0f, 3.0f)));
    EXPECT_FALSE(plane.GetSide(Vector3(0.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(Near(plane.ClosestPoint(Vector3(1.0f, 2.0f, 9.0f)), Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(plane.Flipped().GetSide(Vector3(0.0f, 0.0f, -1.0f)));
    // Here only the normal is scaled to length 1 and the distance is taken as given: 7.5 - 7.5 =
    // 0.
    EXPECT_FLOAT_EQ(Plane(Vector3(0.0f, 3.0f, 0.0f), -7.5f).GetDistanceToPoint(Vector3(0.0f, 7.5f, 0.0f)), 0.0f);
}

TEST(Plane, RayKeepsAUnitDirection) {
    Ray ray(Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_TRUE(Near(ray.Direction(), Vec3::Forward));
    EXPECT_TRUE(Near(ray.GetPoint(2.0f), Vector3(1.0f, 2.0f, 5.0f)));
    ray.SetDirection(Vector3(-3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Near(ray.Direction(), Vec3::Left));
    // A direction this short counts as none and is stored as zero, so it is not blown up into a
    // unit vector made of rounding noise.
    ray.SetDirection(Vector3(1e-7f, 0.0f, 0.0f));
    EXPECT_EQ(ray.Direction(), Vec3::Zero);
}

} // namespace
