/*
 * Holds the owning table through a Ref, which GetTable resolves on each call.
 */
#include "UI/Tutorials/TutorialTableModule.h"

#include "Items/Tables/TableWithTutorial.h"

TutorialTableModule::TutorialTableModule(TableWithTutorial& table) : _table(&table) {}

TableWithTutorial* TutorialTableModule::GetTable() const {
    return _table.Get();
}
