/*
 * Builds a strip of two tabs and two pages as a template, clones it into the live world and checks
 * how clicks, code and locks move the selection. References in the JSON are positions in a list: 0
 * is the strip's group, 1 and 2 are the tabs, 3 and 4 the pages. After Make, the fixture's arrays
 * point at the clone's tabs and pages, which are the ones the live control drives.
 */
#include "Framework/UI/TabsControl.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

using namespace ZorvTools::UI;

namespace {

class TabsControlTest : public TestWorld {
protected:
    /// A strip of two tabs and the pages given (references 3 and 4 are the two pages), made from a template as a scene
    /// holds it.
    TabsControl& Make(const std::string& pages = "[3,4]") {
        SceneObject& strip = SceneObject::CreateTemplate("Strip");
        auto& group = strip.AddComponent<UiGroup>();
        std::vector<Object*> refs{&group};
        for (const char* name : {"TabA", "TabB"})
            refs.push_back(&UiRect::Create(name, &strip.GetTransform()).Owner().AddComponent<TabButton>());
        for (const char* name : {"PageA", "PageB"}) {
            SceneObject& page = SceneObject::Create(name, &strip.GetTransform());
            // A page gets a list of its own, so reference 0 here is the page's group and not the
            // strip's.
            SetFields(page.AddComponent<TabPage>(), R"({"_group":0})", {&page.AddComponent<UiGroup>()});
            refs.push_back(page.GetComponent<TabPage>());
        }
        auto& control = strip.AddComponent<TabsControl>();
        SetFields(control, R"({"_group":0,"_tabs":[1,2],"_pages":)" + pages + "}", refs);
        TabsControl& live = world.Clone(control);
        for (size_t i = 0; i < 2; ++i) {
            // Children keep the order in which they were created, tabs at 0 and 1 and pages at 2
            // and 3, hence the offset of 2 for pages.
            tabs[i] = live.Owner().GetTransform().Child(i).Owner().GetComponent<TabButton>();
            pages_[i] = live.Owner().GetTransform().Child(i + 2).Owner().GetComponent<TabPage>();
        }
        return live;
    }
    TabButton* tabs[2] = {};
    TabPage* pages_[2] = {};
};

TEST_F(TabsControlTest, ClickingATabSwitchesTabsAndPagesOnce) {
    TabsControl& control = Make();
    Step();
    // -1 means that nothing is selected, even after the first frame.
    EXPECT_EQ(control.SelectedIdx(), -1);
    EXPECT_EQ(tabs[1]->Idx(), 1);
    EXPECT_EQ(pages_[1]->Idx(), 1);
    std::vector<int> changes;
    control.SelectionChanged.Add(&control, [&](int idx) { changes.push_back(idx); });

    control.SetSelectedIdx(0);
    tabs[1]->Clicked.Raise();
    EXPECT_EQ(control.SelectedIdx(), 1);
    EXPECT_FALSE(tabs[0]->IsSelected());
    EXPECT_TRUE(tabs[1]->IsSelected());
    EXPECT_FALSE(pages_[0]->Owner().ActiveSelf());
    EXPECT_TRUE(pages_[1]->Owner().ActiveSelf());
    tabs[1]->Clicked.Raise();
    EXPECT_EQ(changes, (std::vector<int>{0, 1})) << "a selected tab's click changes nothing";

    // Tab 0 is unselected at this point, so only the lock keeps the click from moving the
    // selection back to it.
    tabs[0]->SetIsLocked(true);
    tabs[0]->Clicked.Raise();
    EXPECT_EQ(control.SelectedIdx(), 1) << "a locked tab stays unselected";
}

TEST_F(TabsControlTest, UnpairedTabsAndPagesDisableTheStrip) {
    log.Expect("TabsControl (Strip): Tabs and Pages don't match!");
    // One page against two tabs is a mismatch. The control finds it while Make runs, so the
    // message is expected beforehand and no frame is needed before the check.
    TabsControl& control = Make("[3]");
    EXPECT_FALSE(control.Enabled());
}

} // namespace
