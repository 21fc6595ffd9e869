/*
 * Keeps one tab and the page at the same index selected together. Selection can start from a tab,
 * whose Selected event leads to SetSelectedIdx, or from a direct call to it; both take the same
 * path.
 */
#include "Framework/UI/TabsControl.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(TabsControl, Component);

void TabsControl::Describe(Fields<TabsControl>& fields) {
    fields.Add("_group", &TabsControl::_group);
    fields.Add("_tabs", &TabsControl::_tabs);
    fields.Add("_pages", &TabsControl::_pages);
    fields.Add("_selectedIdx", &TabsControl::_selectedIdx);
}

void TabsControl::OnCreate() {
    if (_tabs.size() != _pages.size()) {
        Log::Error("TabsControl ({}): Tabs and Pages don't match!", Owner().Name());
        SetEnabled(false);
        return;
    }
    for (size_t i = 0; i < _tabs.size(); ++i) {
        // OnTabSelected finds the page through the tab's Idx, so the index must equal the position
        // in the lists.
        _tabs[i]->SetIdx(static_cast<int>(i));
        _pages[i]->SetIdx(static_cast<int>(i));
    }
}

void TabsControl::OnEnable() {
    for (Ref<TabButton>& tab : _tabs) {
        tab->Selected.Add(this, [this](TabButton& selected) { OnTabSelected(selected); });
        tab->Deselected.Add(this, [this](TabButton& deselected) { OnTabDeselected(deselected); });
    }
}

void TabsControl::OnDisable() {
    for (Ref<TabButton>& tab : _tabs) {
        // A tab that no longer exists is skipped. The handlers are lambdas, so they are removed by
        // their owner.
        if (TabButton* live = tab.Get()) {
            live->Selected.RemoveAll(this);
            live->Deselected.RemoveAll(this);
        }
    }
}

void TabsControl::SetSelectedIdx(int idx) {
    if (idx == _selectedIdx)
        return;
    if (_selectedIdx >= 0) {
        TabButton& current = *_tabs.at(static_cast<size_t>(_selectedIdx)).operator->();
        if (current.IsSelected())
            current.SetIsSelected(false);
        _pages.at(static_cast<size_t>(_selectedIdx))->SetIsSelected(false);
    }
    // Stored before the tab is selected: its Selected event calls back into this method, which
    // then returns at once because the index already matches. After a click the tab is selected
    // already and the call below is skipped.
    _selectedIdx = idx;
    TabButton& next = *_tabs.at(static_cast<size_t>(idx)).operator->();
    if (!next.IsSelected())
        next.SetIsSelected(true);
    _pages.at(static_cast<size_t>(idx))->SetIsSelected(true);
    SelectionChanged.Raise(idx);
}

} // namespace ZorvTools::UI
