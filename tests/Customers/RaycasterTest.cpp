/*
 * Lays thin boxes under a point at height 5 and checks, case by case, which of them GroundRaycast
 * reports and how far away it is.
 */
#include "Customers/Raycaster.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

/// A thin slab whose top lies at height, on a layer.
struct Slab {
    float top;
    int layer = 0;
};

struct GroundCase {
    const char* name;
    std::vector<Slab> slabs;
    // Empty when no hit is expected, otherwise 5 minus the top of the slab: a top at 3.8 gives
    // 1.2.
    std::optional<float> distance; ///< from the point (0, 5, 0)
    Vector3 direction{0, -3, 0};
};

class GroundRaycastTest : public TestWorld, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundRaycastTest, FindsTheNearestGroundBelowWithinReach) {
    for (const Slab& slab : GetParam().slabs) {
        SceneObject& object = SceneObject::Create("Slab");
        object.SetLayer(slab.layer);
        // The box is 0.1 thick, so its centre goes 0.05 below the wanted top.
        object.GetTransform().SetPosition({0, slab.top - 0.05f, 0});
        object.AddComponent<BoxCollider>().SetSize({2, 0.1f, 2});
    }
    auto hit = Raycaster::GroundRaycast({0, 5, 0}, GetParam().direction);
    ASSERT_EQ(hit.has_value(), GetParam().distance.has_value());
    if (hit) {
        EXPECT_NEAR(hit->distance, *GetParam().distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, 5 - *GetParam().distance, 1e-3f);
    }
}

// Layer 18 counts as ground, since its slab at 2.0 is the one found 3.0 below. The slabs on layers
// 11 and 2 are nearer than the one at 2.5 and are passed over. A zero direction finds nothing,
// even with a slab within reach.
INSTANTIATE_TEST_SUITE_P(Grounds, GroundRaycastTest,
                         testing::Values(GroundCase{"Nothing", {}, std::nullopt},
                                         GroundCase{"OneGroundAmongEmptyEntries", {{3.8f}}, 1.2f},
                                         GroundCase{"NearerOfTwo", {{2.5f}, {3.8f}}, 1.2f},
                                         GroundCase{"CollectedGoodsAndInsectGround", {{1.0f, 16}, {2.0f, 18}}, 3.0f},
                                         GroundCase{"OtherLayersAreNoGround", {{4.5f, 11}, {4.0f, 2}, {2.5f}}, 2.5f},
                                         GroundCase{"OutOfReach", {{-0.5f}}, std::nullopt},
                                         GroundCase{"NoDirection", {{3.8f}}, std::nullopt, Vector3(0)}),
                         [](const testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

} // namespace
