#pragma once

#include "Engine/Math/Guid.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/MenuBoard/UIMapping.h"
#include "UI/Views/ItemSpriteOption.h"

class Item;

/// One goods button of the menu board: shows a good and reports its GUID when tapped.
class MenuBoardItem : public Component {
public:
    static void Describe(Fields<MenuBoardItem>& fields);

    /// The button was tapped; gives the GUID of the good it shows.
    Event<Guid> ItemSelected;

    /// Shows item, the catalogue's template of a good: its picture, or a live copy when the catalogue has no
    /// picture or force3D.
    void Init(Item& item, bool force3D);
    void SetCustomIconMapping(const UIMapping& mapping);
    /// The good shown, or the empty GUID before the first Init.
    const Guid& ItemId() const { return _itemId; }
    bool IsInteractable() const;
    void SetIsInteractable(bool isInteractable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClicked();

    Ref<ItemSpriteOption> _iconPlacement;
    Ref<ZorvTools::UI::ZorvButton> _button;
    Guid _itemId;
};
