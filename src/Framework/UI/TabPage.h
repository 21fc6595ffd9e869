#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/UiGroup.h"

#include <limits>

namespace ZorvTools::UI {

/// A page of a tab strip, shown exactly while selected.
class TabPage : public Component {
public:
    static void Describe(Fields<TabPage>& fields) { fields.Add("_group", &TabPage::_group); }

    bool IsSelected() const { return _isSelected; }
    /// When the value changes: shows or hides the page's object, then raises Selected or Deselected.
    void SetIsSelected(bool selected);
    int Idx() const { return _idx; }
    void SetIdx(int idx) { _idx = idx; }
    virtual float Alpha() const { return _group->Alpha(); }
    virtual void SetAlpha(float alpha) { _group->SetAlpha(alpha); }

    Event<TabPage&> Selected;
    Event<TabPage&> Deselected;

private:
    Ref<UiGroup> _group;
    bool _isSelected = false;
    int _idx = std::numeric_limits<int>::min();
};

} // namespace ZorvTools::UI
