/*
 * Tests the display manager that pairs currency definitions with counters, and a price tag that
 * takes its icon from such a definition. MakeTemplate builds a display as a template, and each
 * test clones it to bring a live one into the world. References inside the JSON are written as
 * indexes, which ByIndex turns into objects, so a test chooses the pairing just by the list it
 * passes.
 */
#include "Framework/UI/HudManager.h"
#include "Engine/Content/Json.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Framework/DesignerReference.h"
#include "Framework/UI/ClickableZorvButton.h"
#include "Framework/UI/CurrencyZorvButtonModule.h"
#include "Support/TestWorld.h"

using namespace ZorvTools;
using namespace ZorvTools::UI;

namespace {

/// Reads references written as numbers: n is objects[n].
struct ByIndex : ReadContext {
    explicit ByIndex(std::vector<Object*> list) : objects(std::move(list)) {}
    Object* Resolve(JsonView value, const std::type_info&) override {
        // An index outside the list makes at() throw. The list holds plain pointers, so the
        // objects must outlive the reading.
        return objects.at(static_cast<size_t>(value.AsInt64()));
    }
    std::vector<Object*> objects;
};

class HudManagerTest : public TestWorld {
protected:
    /// A display template with one counter showing "x" and its value; definitions lists the references to give.
    SceneObject& MakeTemplate(const std::string& definitions) {
        SceneObject& hud = SceneObject::CreateTemplate("Hud");
        UiRect& counter = UiRect::Create("Counter", &hud.GetTransform());
        auto& text = counter.Owner().AddComponent<::Text>();
        auto& value = counter.Owner().AddComponent<UiIntTextValue>();
        SetDesignerReference(value, "_text", text);
        auto& control = counter.Owner().AddComponent<CurrencyControl>();
        SetDesignerReference(control, "_value", value);
        SetFields(control, R"({"_hideIfNone":true})", {});
        auto& manager = hud.AddComponent<HudManager>();
        // Object 0 is the counter and object 1 the definition. A list of "[1]" therefore pairs
        // them, while "[]" leaves the counter without a partner.
        SetFields(manager, R"({"_currencyControls":[0],"_currencyDefinitions":)" + definitions + "}",
                  {&control, &coins});
        return hud;
    }
    // Built with the fixture, so it exists before a template refers to it.
    CurrencyDefinition& coins = Assets::Create<CurrencyDefinition>();
};

TEST_F(HudManagerTest, CreationShowsEachCounterAtNoneAndTheInstanceIsFound) {
    SceneObject& hud = world.Clone(MakeTemplate("[1]"));
    HudManager* manager = HudManager::Instance();
    ASSERT_EQ(manager, hud.GetComponent<HudManager>());
    EXPECT_EQ(&manager->GetCurrencyDefinition(0), &coins);
    CurrencyControl& control = manager->GetCurrencyControl(0);
    EXPECT_FALSE(control.Owner().ActiveSelf()) << "hidden at 0";
    // The text is written even though the counter is hidden at 0.
    EXPECT_EQ(control.Owner().GetComponent<::Text>()->GetText(), "0");
}

TEST_F(HudManagerTest, APriceTagTakesItsCurrencysIconUnlessItShowsOneAlready) {
    Texture& icon = Assets::Create<Texture>(Image(4, 4));
    Texture& own = Assets::Create<Texture>(Image(4, 4));
    // The list has one entry, so the 0 in the JSON below means this icon.
    ByIndex references({&icon});
    const JsonDocument values = *JsonDocument::Parse(R"({"_icon": 0})");
    ReadFields(FieldsOf<CurrencyDefinition>(), FieldSelf(&coins), values.Root(), references);
    ASSERT_EQ(coins.Icon().Get(), &icon);
    // The display has to exist before the tags: they ask for currency 0, which is the first entry
    // in its definitions.
    world.Clone(MakeTemplate("[1]"));
    // The first round starts with an empty image, which must take the currency's icon. The second
    // starts with a picture of its own, which must stay.
    for (Texture* shown : {static_cast<Texture*>(nullptr), &own}) {
        SceneObject& tag = SceneObject::Create("Price");
        tag.AddComponent<ClickableZorvButton>();
        UiImage& image = UiRect::Create("Icon", &tag.GetTransform()).Owner().AddComponent<UiImage>();
        image.SetTexture(shown);
        auto& module = tag.AddComponent<CurrencyZorvButtonModule>();
        SetDesignerReference(module, "_icon", image);
        module.Init(0, 50);
        EXPECT_EQ(image.GetTexture().Get(), shown ? shown : &icon);
    }
}

TEST_F(HudManagerTest, UnpairedCurrenciesAreReportedAndLeftAlone) {
    log.Expect("HUD Manager: Wrong currencies setup. Each definition should be paired with a control!");
    SceneObject& hud = world.Clone(MakeTemplate("[]"));
    // The counter is set to hide at 0, so being still active shows that it was never given a first
    // value.
    EXPECT_TRUE(hud.GetComponentInChildren<CurrencyControl>(true)->Owner().ActiveSelf());
}

} // namespace
