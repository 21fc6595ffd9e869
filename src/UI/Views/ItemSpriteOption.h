#pragma once

#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/Localization/LocalizedTextComponent.h"
#include "UI/MenuBoard/UIMapping.h"
#include "UI/Views/UiItemPlacement.h"

#include <vector>

class Item;

/// Shows a good in the interface either as the catalogue's flat icon, tinted and named, or as a live 3D copy.
class ItemSpriteOption : public Component {
public:
    static void Describe(Fields<ItemSpriteOption>& fields);

    /// The flat icon when the catalogue has one for item and force3D is false, else the 3D copy, its slot turned
    /// as the catalogue turns the good's interface copies; true for the copy.
    bool Init(Item& item, bool force3D);
    /// Places the 3D copy's slot at the mapping's position, 100 in front of the interface plane, at its scale.
    void SetCustomIconMapping(const UIMapping& mapping);

private:
    void SetName(const std::string& key, const std::string& plain);

    Ref<UiItemPlacement> _itemPlacement;
    Ref<UiImage> _spriteIcon;
    Ref<::Text> _itemName;
    Ref<LocalizedTextComponent> _localizedItemName;
    std::vector<Ref<UiGraphic>> _backImages;
};
