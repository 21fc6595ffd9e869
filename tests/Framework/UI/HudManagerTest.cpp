#include "Framework/UI/HudManager.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

using namespace ZorvTools;
using namespace ZorvTools::UI;

namespace {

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
        SetFields(manager, R"({"_currencyControls":[0],"_currencyDefinitions":)" + definitions + "}",
                  {&control, &coins});
        return hud;
    }
    CurrencyDefinition& coins = Assets::Create<CurrencyDefinition>();
};

TEST_F(HudManagerTest, CreationShowsEachCounterAtNoneAndTheInstanceIsFound) {
    SceneObject& hud = world.Clone(MakeTemplate("[1]"));
    HudManager* manager = HudManager::Instance();
    ASSERT_EQ(manager, hud.GetComponent<HudManager>());
    EXPECT_EQ(&manager->GetCurrencyDefinition(0), &coins);
    CurrencyControl& control = manager->GetCurrencyControl(0);
    EXPECT_FALSE(control.Owner().ActiveSelf()) << "hidden at 0";
    EXPECT_EQ(control.Owner().GetComponent<::Text>()->GetText(), "0");
}

TEST_F(HudManagerTest, UnpairedCurrenciesAreReportedAndLeftAlone) {
    log.Expect("HUD Manager: Wrong currencies setup. Each definition should be paired with a control!");
    SceneObject& hud = world.Clone(MakeTemplate("[]"));
    EXPECT_TRUE(hud.GetComponentInChildren<CurrencyControl>(true)->Owner().ActiveSelf());
}

} // namespace
