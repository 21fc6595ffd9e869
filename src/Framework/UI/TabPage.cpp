/*
 * Switches the page's object together with its selected flag; both are already updated when
 * handlers of the events run.
 */
#include "Framework/UI/TabPage.h"

#include "Engine/Scene/SceneObject.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(TabPage, Component);

void TabPage::SetIsSelected(bool selected) {
    if (selected == _isSelected)
        return;
    _isSelected = selected;
    Owner().SetActive(selected);
    if (selected)
        Selected.Raise(*this);
    else
        Deselected.Raise(*this);
}

} // namespace ZorvTools::UI
