/*
 * Plays the "Glint" prefab's Sparkable and follows its position from the start to the end of a
 * sweep, first with the ends it ships with, then with ends stored by the test.
 */
#include "Framework/Components/Sparkable.h"

#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/FrameworkContent.h"
#include "Support/TestWorld.h"

using ZorvTools::Sparkable;

namespace {

class SparkableTest : public TestWorld {
protected:
    FrameworkContent content;
};

TEST_F(SparkableTest, ItRestsAtItsStartAndSweepsToItsEndWithTheCallbackLast) {
    Sparkable& glint = *Resources::Instantiate("Glint").GetComponent<Sparkable>();
    Transform& transform = glint.GetTransform();
    EXPECT_EQ(transform.LocalPosition().x, -5);

    int done = 0;
    glint.Sparkle(Callback<>(&glint, [&] { ++done; }));
    // Half of the half-second sweep, so the glint is midway between -5 and 5.
    StepSeconds(0.25);
    EXPECT_NEAR(transform.LocalPosition().x, 0, 1e-4f);
    EXPECT_EQ(done, 0);
    StepSeconds(0.25);
    EXPECT_EQ(transform.LocalPosition().x, 5);
    EXPECT_EQ(done, 1);
}

TEST_F(SparkableTest, TheStoredEndsAreTriedOutBySimulatingAPlay) {
    Sparkable& glint = *Resources::Instantiate("Glint").GetComponent<Sparkable>();
    Transform& transform = glint.GetTransform();
    // Each store takes the position held at that moment, so the transform is moved before each
    // call.
    transform.SetLocalPosition({2, 1, 0});
    glint.StoreTo();
    transform.SetLocalPosition({-1, 1, 0});
    glint.StoreFrom();
    // Away from both ends, so the jump back to the start at the beginning of the play can be seen.
    transform.SetLocalPosition({9, 1, 0});

    glint.SimulatePlay();
    EXPECT_EQ(transform.LocalPosition(), Vector3(-1, 1, 0));
    StepSeconds(0.5);
    EXPECT_EQ(transform.LocalPosition(), Vector3(2, 1, 0));
}

} // namespace
