/*
 * Checks that well-formed content becomes the right objects: templates derived from or nested in
 * others, instances, scenes, settings and notes. Much of it compares addresses rather than values,
 * because the main question is which copy a reference points to. References within a tree must
 * follow each copy of that tree, while references to other resources lead to one shared object.
 */
#include "ContentProbes.h"

#include <glm/gtc/epsilon.hpp>

namespace {

class ResourcesTest : public ContentTest {
protected:
    void SetUp() override { UseContent("good"); }
};

// Compares each component with an absolute tolerance of 0.0001, enough for rounding in rotations
// and scales.
bool Near(Vector3 a, Vector3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(ResourcesTest, DerivedTemplateOverridesOnlyWhatDiffersAndAddsChildren) {
    SceneObject& apple = Resources::Template("Apple");
    EXPECT_TRUE(apple.IsTemplate());
    EXPECT_EQ(apple.Name(), "Apple");
    EXPECT_TRUE(Near(apple.GetTransform().LocalScale(), Vector3(100)));
    EXPECT_TRUE(Near(apple.GetTransform().LocalEulerAngles(), Vector3(0, 90, 0)));

    // Guards the lookups below: with a second label, GetComponent could return one that holds only
    // part of the values.
    ASSERT_EQ(apple.GetComponents<ProbeLabel>().size(), 1u) << "the base's label is changed, not joined by another";
    ProbeLabel& label = *apple.GetComponent<ProbeLabel>();
    EXPECT_EQ(label._label, "fruit");
    EXPECT_FLOAT_EQ(label._weight, 0.3f);
    EXPECT_EQ(label._kind, ProbeKind::Striped);
    // Width and height are checked together because replacing the whole record, instead of merging
    // it, would reset a member left unwritten to its default of 1.
    EXPECT_FLOAT_EQ(label._size.width, 2) << "a nested record merges member by member";
    EXPECT_FLOAT_EQ(label._size.height, 4);

    ASSERT_EQ(apple.ChildCount(), 2u);
    EXPECT_EQ(apple.Child(0).Name(), "Stem");
    EXPECT_TRUE(Near(apple.Child(0).GetTransform().LocalPosition(), Vector3(0, 0.6f, 0)));
    SceneObject& leaf = apple.Child(1);
    EXPECT_EQ(leaf.Name(), "Leaf");
    EXPECT_EQ(leaf.Layer(), 2);
    EXPECT_EQ(leaf.Tag(), "Leaf");
    EXPECT_EQ(leaf.GetComponent<ProbeLabel>()->_label, "leaf");

    // References written in the base resolve in the derived tree.
    ProbeLink& link = *apple.GetComponent<ProbeLink>();
    // The link must lead to the apple's own stem and not to the one in Fruit, from which it was
    // inherited.
    EXPECT_EQ(link._anchor.Get(), &apple.Child(0).GetTransform());
    EXPECT_EQ(link._label.Get(), &label);

    // The base is looked at after the derived template was built: its weight of 0.5, single child
    // and lower stem show that the overrides of 0.3, Leaf and 0.6 did not leak into it.
    SceneObject& fruit = Resources::Template("Fruit");
    EXPECT_FLOAT_EQ(fruit.GetComponent<ProbeLabel>()->_weight, 0.5f);
    EXPECT_EQ(fruit.ChildCount(), 1u);
    EXPECT_TRUE(Near(fruit.Child(0).GetTransform().LocalPosition(), Vector3(0, 0.5f, 0)));
}

TEST_F(ResourcesTest, NestedTemplatesTakeOverridesAndKeepTheirReferencesInside) {
    SceneObject& crate = Resources::Template("Crate");
    ASSERT_EQ(crate.ChildCount(), 3u);
    SceneObject& left = *crate.Find("Left");
    SceneObject& right = *crate.Find("Right");
    EXPECT_TRUE(Near(left.GetTransform().LocalPosition(), Vector3(-1, 0, 0)));
    EXPECT_TRUE(Near(left.GetTransform().LocalScale(), Vector3(100)));
    // Left and Right are both nested apples. Left keeps the inherited label, while Right changes
    // its label and still has the apple's weight of 0.3.
    EXPECT_EQ(left.GetComponent<ProbeLabel>()->_label, "fruit");
    EXPECT_EQ(right.GetComponent<ProbeLabel>()->_label, "right apple");
    EXPECT_FLOAT_EQ(right.GetComponent<ProbeLabel>()->_weight, 0.3f);
    EXPECT_TRUE(left.Find("Leaf")->ActiveSelf());
    // An override can reach a child deep inside the nested template, and it affects this copy
    // alone.
    EXPECT_FALSE(right.Find("Leaf")->ActiveSelf());
    EXPECT_FALSE(crate.Find("Lid")->ActiveSelf());

    ProbeLink& link = *crate.GetComponent<ProbeLink>();
    // The crate's own links point into its nested apples, so they can be resolved only once those
    // have been built.
    EXPECT_EQ(link._target.Get(), left.Find("Leaf"));
    EXPECT_EQ(link._label.Get(), right.GetComponent<ProbeLabel>());
    EXPECT_EQ(link._anchor.Get(), &crate.Find("Lid")->GetTransform());
    EXPECT_EQ(link._template.Get(), &Resources::Template("Apple"));
    EXPECT_EQ(left.GetComponent<ProbeLink>()->_anchor.Get(), &left.Find("Stem")->GetTransform())
        << "the nested apple's own reference points into this copy of it";

    EXPECT_EQ(left.GetComponent<ProbeLabel>()->created, 0) << "template hooks never run";
}

TEST_F(ResourcesTest, OneNameAlwaysGivesTheSameTemplate) {
    SceneObject& apple = Resources::Template("Apple");
    // Counted after the first load, so that a second copy made by either of the lookups below
    // would raise the number.
    size_t templates = world.Templates().size();
    // The short name and the full path without extension name the same resource.
    EXPECT_EQ(&Resources::Template("templates/items/Apple"), &apple);
    EXPECT_EQ(&Resources::Template("Apple"), &apple);
    EXPECT_EQ(world.Templates().size(), templates);
}

TEST_F(ResourcesTest, InstanceKeepsReferencesInsideItsOwnTree) {
    // Fetched before the copies are made and checked again at the end, to show that instantiating
    // does not redirect the template's own references.
    SceneObject& original = Resources::Template("Crate");
    SceneObject& first = Resources::Instantiate("Crate");
    SceneObject& second = Resources::Instantiate("Crate", {.position = Vector3(5, 0, 0)});

    // Both copies are checked after the second was made. A reference that led to the template or
    // to the other copy would fail the address comparisons.
    for (SceneObject* copy : {&first, &second}) {
        EXPECT_FALSE(copy->IsTemplate());
        EXPECT_TRUE(copy->ActiveInHierarchy());
        ProbeLink& link = *copy->GetComponent<ProbeLink>();
        EXPECT_EQ(link._target.Get(), copy->Find("Left/Leaf"));
        EXPECT_EQ(link._label.Get(), copy->Find("Right")->GetComponent<ProbeLabel>());
        EXPECT_EQ(link._anchor.Get(), &copy->Find("Lid")->GetTransform());
        EXPECT_EQ(link._template.Get(), &Resources::Template("Apple")) << "a resource outside the tree is shared";
        // The hook ran once for this copy, and for the nested object too, not just for the root.
        EXPECT_EQ(copy->Find("Left")->GetComponent<ProbeLabel>()->created, 1);
    }
    EXPECT_TRUE(Near(second.GetTransform().Position(), Vector3(5, 0, 0)));
    EXPECT_EQ(original.GetComponent<ProbeLink>()->_target.Get(), original.Find("Left/Leaf"));
    EXPECT_EQ(original.Find("Left")->GetComponent<ProbeLabel>()->created, 0);
}

TEST_F(ResourcesTest, SceneResolvesPathsFromItsTopAndResourcesByName) {
    // Without the builder the world has no way to make a scene from the content folder.
    Resources::InstallSceneBuilder(world);
    Scene& shop = world.LoadScene("Shop");
    ASSERT_EQ(shop.RootCount(), 3u);
    SceneObject& shelf = *shop.FindRoot("Shelf");
    SceneObject& crate = *shop.FindRoot("Crate");
    EXPECT_TRUE(Near(crate.GetTransform().Position(), Vector3(3, 0, 0)));

    ProbeLink& counter = *shop.FindRoot("Counter")->GetComponent<ProbeLink>();
    // In a scene, a path can lead from one root object to another, here from Counter into Shelf.
    EXPECT_EQ(counter._target.Get(), shelf.Find("Slot"));
    EXPECT_TRUE(counter.targetSetAtCreate) << "create runs after every reference is set";
    EXPECT_EQ(counter._anchor.Get(), &shelf.GetTransform());
    // The path goes on into the crate, a template placed in the scene, and must find the part of
    // this very copy.
    EXPECT_EQ(counter._label.Get(), crate.Find("Right")->GetComponent<ProbeLabel>());
    EXPECT_EQ(counter._template.Get(), &Resources::Template("Apple"));
    // Without a name, Load finds the settings by their type.
    EXPECT_EQ(counter._settings.Get(), Resources::Load<ProbeSettings>());

    ProbeLink& inCrate = *crate.GetComponent<ProbeLink>();
    EXPECT_EQ(inCrate._target.Get(), crate.Find("Left/Leaf"));
    EXPECT_EQ(inCrate._anchor.Get(), &crate.Find("Lid")->GetTransform()) << "\"/\" is the top of the crate's own file";
}

TEST_F(ResourcesTest, SettingsAssetsLoadOnceAndReferToEachOther) {
    ProbeSettings* settings = Resources::Load<ProbeSettings>();
    ASSERT_NE(settings, nullptr);
    // The full name must give the object already loaded by type, not a second one.
    EXPECT_EQ(Resources::Load<ProbeSettings>("settings/ProbeSettings"), settings);
    EXPECT_EQ(settings->Name(), "settings/ProbeSettings");
    // Two loads have been made by now, yet the hook has run only once.
    EXPECT_EQ(settings->loaded, 1);
    EXPECT_EQ(settings->_startMoney, 300);
    EXPECT_EQ(settings->_prices, (std::map<std::string, int>{{"Apple", 12}, {"Pear", 9}}));
    // An asset can refer to a component on a template; it gets the component of the shared
    // template and no copy.
    EXPECT_EQ(settings->_favourite.Get(), Resources::Template("Apple").GetComponent<ProbeLabel>());

    ProbeSettings* other = Resources::Load<ProbeSettings>("Other");
    // The two settings refer to each other, so one of them must be reachable by reference before
    // both are completely read.
    EXPECT_EQ(settings->_next.Get(), other);
    EXPECT_EQ(other->_next.Get(), settings);

    // The name exists but belongs to an asset of another type, which is an error and not a null
    // result.
    EXPECT_THROW(Resources::Load<ProbeNote>("ProbeSettings"), ContentError);
}

TEST_F(ResourcesTest, LoadersReadTheirOwnExtension) {
    ProbeNote* note = Resources::Load<ProbeNote>("Welcome");
    // The final newline is kept: the loader passes the file's text on unchanged.
    EXPECT_EQ(note->text, "Welcome to the shop\n");
    // The whole ".note.txt" is dropped from the name, not just ".txt".
    EXPECT_EQ(note->Name(), "notes/Welcome");
    EXPECT_EQ(Resources::Load<ProbeSettings>()->_note.Get(), note);
    EXPECT_EQ(Resources::ReadText("notes/Welcome"), note->text);
    EXPECT_EQ(Resources::Names("notes/"), std::vector<std::string>{"notes/Welcome"});
}

TEST_F(ResourcesTest, NamesOutsideTheIndexAreNotFound) {
    // Makes sure that the file outside the folder is really there. Otherwise "../Secret" would be
    // refused merely because nothing exists at that place.
    ASSERT_TRUE(std::filesystem::exists(Resources::Root() / "../Secret.json")) << "a naive join would find it";
    // Names are looked up as they are written and not resolved as paths.
    // "templates/items/../items/Apple" would lead to a real template if it were tidied first, and
    // "templates/items/Apple.json" fails because names carry no extension.
    for (const char* name : {"../Secret", "templates/../../Secret", "/etc/passwd", "templates/items/../items/Apple",
                             "templates/items/Apple.json", "./Apple", ""}) {
        SCOPED_TRACE(name);
        // Each way of asking has to refuse the name: Exists answers false, while the three loading
        // calls throw.
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_THROW(Resources::Template(name), ContentError);
        EXPECT_THROW(Resources::ReadText(name), ContentError);
        EXPECT_THROW(Resources::Load<ProbeSettings>(name), ContentError);
    }
}

TEST_F(ResourcesTest, GoodContentChecksClean) {
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // problems that were found.
    EXPECT_EQ(Resources::CheckAll(), std::vector<std::string>{});
}

} // namespace
