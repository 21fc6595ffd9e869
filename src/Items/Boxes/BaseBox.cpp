#include "Items/Boxes/BaseBox.h"

#include "Items/Item.h"

#include <algorithm>

REGISTER_COMPONENT(BaseBox, ItemModule);

void BaseBox::Describe(Fields<BaseBox>& fields) {
    fields.Add("_collectableHeight", &BaseBox::_collectableHeight);
}

bool BaseBox::IsCollectibleItem(Item& item) {
    return CollectibleIds && std::ranges::find(*CollectibleIds, item.Id()) != CollectibleIds->end();
}
