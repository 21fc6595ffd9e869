/*
 * Init switches one slot between two displays, a flat icon from the catalogue or a live 3D copy
 * held by the placement. Each branch turns its own side on and the other off, and sets the back
 * images' colour and the name again, so the same slot can be filled repeatedly with different
 * goods.
 */
#include "UI/Views/ItemSpriteOption.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Engine/Scene/SceneObject.h"
#include "Items/Item.h"

REGISTER_COMPONENT(ItemSpriteOption, Component);

void ItemSpriteOption::Describe(Fields<ItemSpriteOption>& fields) {
    fields.Add("_itemPlacement", &ItemSpriteOption::_itemPlacement);
    fields.Add("_spriteIcon", &ItemSpriteOption::_spriteIcon);
    fields.Add("_itemName", &ItemSpriteOption::_itemName);
    fields.Add("_localizedItemName", &ItemSpriteOption::_localizedItemName);
    fields.Add("_backImages", &ItemSpriteOption::_backImages);
}

void ItemSpriteOption::SetName(const std::string& key, const std::string& plain) {
    // The localized component wins when both are assigned; the plain label is written only without
    // one.
    if (LocalizedTextComponent* localized = _localizedItemName.Get())
        localized->SetText(key, true);
    else if (::Text* label = _itemName.Get())
        label->SetText(plain);
}

bool ItemSpriteOption::Init(Item& item, bool force3D) {
    // With force3D the library stays null, so no addition is found and control falls through to
    // the 3D branch, just as it does when there is no catalogue.
    const ItemsLibrary* library = force3D ? nullptr : ItemsLibrary::Instance();
    const ItemAddition* addition = library ? library->UiItemAdditionFor(item.Id()) : nullptr;
    if (addition) {
        // Only hidden: the placement keeps the copy it held until its next InitWith.
        if (_itemPlacement)
            _itemPlacement->Owner().SetActive(false);
        if (UiImage* icon = _spriteIcon.Get()) {
            icon->Owner().SetActive(true);
            icon->SetTexture(addition->icon.texture);
            icon->SetSourceRect(Rect::FromMinMax(addition->icon.uvMin, addition->icon.uvMax));
        }
        for (const Ref<UiGraphic>& back : _backImages)
            if (UiGraphic* image = back.Get())
                image->SetColor(addition->color);
        SetName(addition->name, addition->name);
        return false;
    }
    if (UiItemPlacement* placement = _itemPlacement.Get()) {
        placement->Owner().SetActive(true);
        placement->InitWith(item);
        const ItemsLibrary* catalogue = ItemsLibrary::Instance();
        // The catalogue is fetched again because library is null under force3D. The turn goes on
        // the slot, and the zero fallback clears one left by an earlier good.
        placement->GetTransform().SetLocalEulerAngles(catalogue ? catalogue->UiTurnFor(item.Id()) : Vector3(0));
    }
    if (UiImage* icon = _spriteIcon.Get()) {
        icon->SetTexture(nullptr);
        icon->Owner().SetActive(false);
    }
    // White removes the tint a flat icon may have left.
    for (const Ref<UiGraphic>& back : _backImages)
        if (UiGraphic* image = back.Get())
            image->SetColor(Color::White);
    SetName(item.LocalizedNameKey(), item.LocalizedName());
    return true;
}

void ItemSpriteOption::SetCustomIconMapping(const UIMapping& mapping) {
    if (UiItemPlacement* placement = _itemPlacement.Get()) {
        // Writes position and scale only, leaving the turn that Init sets.
        placement->GetTransform().SetLocalPosition({mapping.Position.x, mapping.Position.y, -100});
        placement->GetTransform().SetLocalScale(Vector3(mapping.Scale));
    }
}
