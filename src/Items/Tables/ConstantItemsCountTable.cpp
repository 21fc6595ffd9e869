/*
 * Registers the table and describes its single count, which the base reads through
 * GenerationItemsCountFor.
 */
#include "Items/Tables/ConstantItemsCountTable.h"

REGISTER_COMPONENT(ConstantItemsCountTable, SeparatedGeneratorsTable);

void ConstantItemsCountTable::Describe(Fields<ConstantItemsCountTable>& fields) {
    fields.Add("_generationItemsCount", &ConstantItemsCountTable::_generationItemsCount);
}
