/*
 * Binds the private fields of an order row to their names in the data; a renamed string no longer
 * matches existing rows.
 */
#include "Data/Orders/RandomOrdersCategory.h"

void RandomOrdersCategory::Describe(Fields<RandomOrdersCategory>& fields) {
    fields.Add("_category", &RandomOrdersCategory::_category);
    fields.Add("_setting", &RandomOrdersCategory::_setting);
    fields.Add("_sorting", &RandomOrdersCategory::_sorting);
    fields.Add("_itemsCategories", &RandomOrdersCategory::_itemsCategories);
    fields.Add("_quotes", &RandomOrdersCategory::_quotes);
}
