/*
 * Runs item generators with an added respawner, effect manager or draggable setup and checks how
 * each one reacts to the goods it makes. Modules are added to an inactive object, given their
 * fields as JSON and then switched on, after which InitWith supplies the goods and GenerateItems
 * makes them. In that JSON, a number given for an object field is an index into the reference list
 * passed beside it. Both delays are zero throughout, so the goods can be read from Items()
 * straight after the call.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/Transform.h"
#include "Framework/Components/Vfx.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Generators/DraggableItemsGenerator.h"
#include "Items/Generators/ItemsRespawner.h"
#include "Items/Generators/ItemsVfxManager.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Modules/AlternateViewModule.h"
#include "Items/Modules/GrabHitModule.h"
#include "Items/Support/GeneratorsWorld.h"

#include <fmt/format.h>

namespace {

class GeneratorModulesTest : public GeneratorsWorld {
protected:
    /// An inactive generator object, so that modules added to it are created with their designer fields.
    SceneObject& Idle(Vector3 position) {
        // The object has to be inactive before the caller adds anything to it. The test calls
        // SetActive(true) itself once the fields are set, and only then InitWith.
        SceneObject& object = SceneObject::Create("Generator");
        object.GetTransform().SetPosition(position);
        object.SetActive(false);
        return object;
    }
};

// Collected goods stay listed, so the list's size counts the waves: 2 after the first, 4 after the
// second, 6 after the third.
TEST_F(GeneratorModulesTest, TheRespawnerStartsANewWaveOnlyWhenEveryGoodMadeIsCollected) {
    BaseBox& box = *Spawn("Crate", {-3, 0, 0}).TryGetModule<BaseBox>();
    SceneObject& object = Idle({0, 1, 0});
    ItemsGenerator& generator = object.AddComponent<ItemsGenerator>();
    SetFields(generator, R"({"_initialDelay": 0, "_generationDelay": 0})");
    SetFields(object.AddComponent<ItemsRespawner>(), R"({"_linkedBox": 0})", {&box});
    object.SetActive(true);
    generator.InitWith(Goods({"Apple", "Pear"}), 0);
    generator.GenerateItems();
    ASSERT_EQ(generator.Items().size(), 2u);

    // Collecting takes both steps: the flag marks the good, and the box's event is what the
    // respawner is linked to. The flag comes first, so that the good already counts as collected
    // when the event is raised.
    auto collect = [&](size_t index) {
        Item& good = *generator.Items()[index];
        good.SetIsCollected(true);
        box.ItemCollected.Raise(good);
    };
    collect(0);
    EXPECT_EQ(generator.Items().size(), 2u) << "one good is still on the table";
    collect(1);
    ASSERT_EQ(generator.Items().size(), 4u) << "a new wave of the same goods";
    collect(2);
    EXPECT_EQ(generator.Items().size(), 4u);
    // Good 2 is already collected and good 3 is now destroyed. Raising the box's event for good 2
    // again makes the respawner look at the wave anew, and with nothing left to wait for it makes
    // goods 4 and 5.
    world.DestroyImmediate(generator.Items()[3]->Owner());
    collect(2);
    EXPECT_EQ(generator.Items().size(), 6u) << "a good that is gone is not waited for";
}

TEST_F(GeneratorModulesTest, TheEffectManagerDecoratesOnlyItsGoodAndLetsTheEffectDieOutOnceCollected) {
    SceneObject& object = Idle({0, 1, 0});
    ItemsGenerator& generator = object.AddComponent<ItemsGenerator>();
    // With shuffling off, the goods keep the order given to InitWith, so index 0 below is the
    // apple and index 1 the pear.
    SetFields(generator, R"({"_initialDelay": 0, "_generationDelay": 0, "_isShuffleEnabled": false})");
    SetFields(object.AddComponent<ItemsVfxManager>(), R"({"_vfx": 0, "_onlyFor": 1, "_removeAfterCollection": true})",
              {Resources::Template("Sparkle").GetComponent<ZorvTools::Vfx>(), &Template("Apple")});
    object.SetActive(true);
    generator.InitWith(Goods({"Apple", "Pear"}), 0);
    generator.GenerateItems();

    Item& apple = *generator.Items()[0];
    Item& pear = *generator.Items()[1];
    EXPECT_EQ(pear.Owner().GetComponentInChildren<ZorvTools::Vfx>(), nullptr);
    // A Ref turns false once its object is destroyed, which lets the checks below watch the
    // effect's end without touching a dead object.
    Ref<ZorvTools::Vfx> sparkle = apple.Owner().GetComponentInChildren<ZorvTools::Vfx>();
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(sparkle->GetTransform().Parent(), &apple.GetTransform());
    EXPECT_EQ(sparkle->GetTransform().LocalPosition(), Vector3(0)) << "on the good, not where the template stands";
    // The effect needs live particles before the apple is collected. Without them there would be
    // nothing to die out, and the check one frame after collection would prove nothing.
    StepSeconds(0.3);
    ASSERT_GT(sparkle->MainSystem()->ParticleCount(), 0);

    apple.SetIsCollected(true);
    Step();
    EXPECT_TRUE(sparkle) << "its particles live out their time";
    StepSeconds(0.5);
    EXPECT_FALSE(sparkle);
    EXPECT_TRUE(Ref<Item>(&apple));
}

TEST_F(GeneratorModulesTest, ADraggableGoodTurnsToItsCatalogueTemplatesPoseWhenPickedUp) {
    // The template is turned before the wave is made, and the good itself is set back to no
    // rotation further down. That leaves a quarter turn between the two, which the pickup has to
    // close.
    Template("Pear").GetTransform().SetLocalRotation(Euler(0, 90, 0));
    auto& generator = MakeGenerator<DraggableItemsGenerator>({0, 0.25f, 0}, R"({"_initialDelay": 0,
        "_generationDelay": 0, "_inputColliderRad": 0})");
    generator.InitWith(Goods({"Pear"}), 0);
    generator.GenerateItems();
    Item& pear = *generator.Items()[0];
    EXPECT_TRUE(pear.IsModuleExists<DragWithinRoomModule>());
    EXPECT_TRUE(pear.IsModuleExists<GrabHitModule>());
    EXPECT_EQ(pear.DragRotationMode(), Item::RotationMode::Original);
    pear.GetTransform().SetRotation(Quat::Identity);
    StepSeconds(0.5);

    DragFinger(pear.GetTransform().Position(), {0.5f, 0.5f, 1}, 4, false);
    // Measured right after a drag of only four steps, while the turn is still under way. The same
    // angle must have dropped below 1 after another 0.35 seconds.
    const float early = QuaternionAngle(pear.GetTransform().Rotation(), Euler(0, 90, 0));
    EXPECT_GT(early, 1.0f) << "turning over time, not at once";
    StepSeconds(0.35);
    EXPECT_LT(QuaternionAngle(pear.GetTransform().Rotation(), Euler(0, 90, 0)), 1.0f);
}

TEST_F(GeneratorModulesTest, GoodsGetTheirGrabHitAndTheirOtherLookOnlyWhereTheGeneratorSaysSo) {
    // The module goes on the template, so the plums of both passes carry it whatever the
    // generator's settings. The switch decides whether a view is picked: SelectedView() is 0 for
    // the single view listed, or -1 when none was chosen.
    AlternateViewModule& views = Template("Plum").Owner().AddComponent<AlternateViewModule>();
    SetFields(views, R"({"_views": [{"OddsWeight": 1000000}]})");
    struct Case {
        const char* what;
        bool grabHit;
        bool variants;
    };
    for (const Case c : {Case{"both on", true, true}, Case{"both off", false, false}}) {
        auto& generator = MakeGenerator<DraggableItemsGenerator>({0, 0.25f, 0}, R"({"_initialDelay": 0,
            "_generationDelay": 0, "_inputColliderRad": 0})");
        // Doubled braces are fmt's escape for literal ones, and fmt writes a bool as true or
        // false, which is valid JSON as it stands.
        SetFields(generator, fmt::format(R"({{"_isGrabHitEnabled": {}, "_itemsViewVariantsEnabled": {}}})", c.grabHit,
                                         c.variants));
        generator.InitWith(Goods({"Plum"}), 0);
        generator.GenerateItems();
        Item& plum = *generator.Items()[0];
        EXPECT_EQ(plum.IsModuleExists<GrabHitModule>(), c.grabHit) << c.what;
        EXPECT_EQ(plum.TryGetModule<AlternateViewModule>()->SelectedView(), c.variants ? 0 : -1) << c.what;
    }
}

} // namespace
