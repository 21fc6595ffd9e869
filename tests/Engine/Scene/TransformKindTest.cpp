/*
 * Exercises swapping an object's plain transform for a derived kind, with a small subclass that
 * has one described field and counts its parent-change calls. The tests build objects with
 * SceneObject::Create, add the subclass through AddComponent, and then check the pose, the links
 * to parent and child, the copies made by World::Current().Clone and the counter.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Support/TestWorld.h"

#include <stdexcept>

namespace {

/// A transform that keeps a value of its own, as rectangle transforms do.
class MarkedTransform : public Transform {
public:
    // Only _mark is described. parentChanges is left out, so it stays a plain counter of the hook
    // calls on one instance.
    static void Describe(Fields<MarkedTransform>& fields) { fields.Add("_mark", &MarkedTransform::_mark); }
    int _mark = 0;
    int parentChanges = 0;

protected:
    void OnParentChanged() override { ++parentChanges; }
};
REGISTER_COMPONENT(MarkedTransform, Transform);

class TransformKindTest : public TestWorld {};

TEST_F(TransformKindTest, AddingAKindOfTransformReplacesThePlainOneKeepingPoseAndChildren) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({1, 2, 3});
    SceneObject& object = SceneObject::Create("Panel", &parent.GetTransform());
    object.GetTransform().SetLocalPosition({4, 0, 0});
    object.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = SceneObject::Create("Label", &object.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});

    auto& marked = object.AddComponent<MarkedTransform>();

    // The new component takes over the transform's place, including the front slot of the
    // component list.
    EXPECT_EQ(&object.GetTransform(), &marked);
    EXPECT_EQ(object.Components().front().get(), &marked);
    EXPECT_EQ(object.GetComponent<MarkedTransform>(), &marked);
    EXPECT_EQ(marked.LocalPosition(), Vector3(4, 0, 0));
    // The parent at (1, 2, 3) plus the kept local offset (4, 0, 0) gives (5, 2, 3).
    EXPECT_EQ(marked.Position(), Vector3(5, 2, 3));
    EXPECT_EQ(child.GetTransform().Parent(), &marked);
    // The kept scale counts too: 5 + 2 * 1 = 7 on x.
    EXPECT_EQ(child.GetTransform().Position(), Vector3(7, 2, 3));
    // Once a special kind is in place, neither the same kind nor the plain one can be added.
    EXPECT_THROW(object.AddComponent<MarkedTransform>(), std::logic_error);
    EXPECT_THROW(object.AddComponent<Transform>(), std::logic_error);
}

TEST_F(TransformKindTest, CloneKeepsTheKindOfTransformAndItsFields) {
    SceneObject& object = SceneObject::Create("Panel");
    object.AddComponent<MarkedTransform>()._mark = 7;
    object.GetTransform().SetLocalPosition({3, 0, 0});

    SceneObject& copy = World::Current().Clone(object, {});

    // The cast gives null if the copy came back with a plain transform, so the assertion must
    // precede the reads.
    auto* marked = dynamic_cast<MarkedTransform*>(&copy.GetTransform());
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->_mark, 7);
    EXPECT_EQ(marked->LocalPosition(), Vector3(3, 0, 0));
}

TEST_F(TransformKindTest, AKindOfTransformHearsOfANewParentFromReparentingAndCloning) {
    SceneObject& first = SceneObject::Create("First");
    SceneObject& second = SceneObject::Create("Second");
    SceneObject& object = SceneObject::Create("Panel", &first.GetTransform());
    auto& marked = object.AddComponent<MarkedTransform>();

    // AddComponent on an object already under a parent does not count as a change, so the total
    // after these two calls is 1.
    marked.SetParent(&second.GetTransform());
    marked.SetParent(&second.GetTransform());
    EXPECT_EQ(marked.parentChanges, 1) << "staying under the same parent is no change";
    auto& copy = dynamic_cast<MarkedTransform&>(World::Current().Clone(object, {&first.GetTransform()}).GetTransform());
    EXPECT_EQ(copy.parentChanges, 1);
}

} // namespace
