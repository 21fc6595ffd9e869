#pragma once

#include "Framework/UI/TabButton.h"
#include "Framework/UI/TabPage.h"

#include <vector>

namespace ZorvTools::UI {

/// A strip of tabs, each paired by index with the page it shows; one selected at a time, none at first (-1).
class TabsControl : public Component {
public:
    static void Describe(Fields<TabsControl>& fields);

    int SelectedIdx() const { return _selectedIdx; }
    /// Deselects the current tab and page, selects those at idx and raises SelectionChanged; idx must be valid
    /// for both lists. Selecting the current index does nothing.
    void SetSelectedIdx(int idx);
    virtual float Alpha() const { return _group->Alpha(); }
    virtual void SetAlpha(float alpha) { _group->SetAlpha(alpha); }

    /// The new index.
    Event<int> SelectionChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTabSelected(TabButton& tab) { SetSelectedIdx(tab.Idx()); }
    virtual void OnTabDeselected(TabButton& tab) {}

private:
    Ref<UiGroup> _group;
    std::vector<Ref<TabButton>> _tabs;
    std::vector<Ref<TabPage>> _pages;
    int _selectedIdx = -1;
};

} // namespace ZorvTools::UI
