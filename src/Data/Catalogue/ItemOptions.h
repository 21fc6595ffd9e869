#pragma once

#include "Data/Catalogue/IItemsOptions.h"
#include "Engine/Core/Fields.h"

#include <cstdint>
#include <vector>

class Item;

/// One amount rule of a burger-like order: the goods it covers and how many pieces of one of them an order asks
/// for. A value: the good is chosen on the copy that asks, so the catalogue's own rule never settles on one.
class ItemOptions {
public:
    static void Describe(Fields<ItemOptions>& fields);

    ItemOptions() = default;
    ItemOptions(std::vector<Ref<Item>> items, bool isRequired, int32_t minAmount, int32_t maxAmount,
                Ref<Item> item = nullptr)
        : _items(std::move(items)), _isRequired(isRequired), _minAmount(minAmount), _maxAmount(maxAmount), _item(item) {
    }

    const std::vector<Ref<Item>>& Items() const { return _items; }
    bool IsRequired() const { return _isRequired; }
    /// Pieces, both ends included.
    int32_t MinAmount() const { return _minAmount; }
    int32_t MaxAmount() const { return _maxAmount; }
    /// The chosen good; when none is chosen yet, one of the available Items (drawn when there are several) is chosen
    /// and kept. nullptr when none of them is available.
    Item* GetItem();
    void SetItem(Ref<Item> item) { _item = item; }
    /// Whether Items hold the good, or a good with its GUID.
    bool IsMatched(const Item& item) const;
    /// The rule as the orders read it, with its chosen good.
    ItemOptionsPick ToPick();

private:
    std::vector<Ref<Item>> _items;
    bool _isRequired = false;
    int32_t _minAmount = 0;
    int32_t _maxAmount = 0;
    Ref<Item> _item;
};
