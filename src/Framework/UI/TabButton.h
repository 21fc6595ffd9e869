#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Controls/Button.h"

#include <limits>

namespace ZorvTools::UI {

/// A tab of a tab strip: a click selects it unless it is locked or already selected.
class TabButton : public Button {
public:
    bool IsSelected() const { return _isSelected; }
    /// Raises Selected or Deselected when the value changes.
    void SetIsSelected(bool selected);
    /// The tab's place in its strip, given by the strip.
    int Idx() const { return _idx; }
    void SetIdx(int idx) { _idx = idx; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }

    Event<TabButton&> Selected;
    Event<TabButton&> Deselected;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabClicked();

    bool _isSelected = false;
    int _idx = std::numeric_limits<int>::min();
    bool _isLocked = false;
};

} // namespace ZorvTools::UI
