#pragma once

#include "Items/ItemModule.h"

#include <string>
#include <vector>

/// A set of goods sold and named together; the group is a good of the catalogue itself, and making it available
/// makes its members available.
class ItemsGroup : public ItemModule {
public:
    static void Describe(Fields<ItemsGroup>& fields);

    const std::string& Name() const { return _name; }
    const std::vector<Ref<Item>>& Items() const { return _items; }
    /// "items_group_" and the name in lower case with underscores for spaces, also for an empty name.
    const std::string& LocalizedNameKey();
    std::string LocalizedName();

private:
    std::string _name;
    std::vector<Ref<Item>> _items;
    std::string _localizedKey;
};
