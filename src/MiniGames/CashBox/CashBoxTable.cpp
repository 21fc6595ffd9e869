/*
 * Wires the banknotes of the change table so that a tap collects one into the linked box when the
 * injected check agrees. InjectTapStatement has to come before the banknotes are generated,
 * because OnItemGenerated hands the check to the banknote's invoker at that moment. Refused taps
 * return through OnTapRefused to the second injected function.
 */
#include "MiniGames/CashBox/CashBoxTable.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Items/Actions/CollectAction.h"
#include "Items/Boxes/BaseBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/InputModules/OptionalTapInvoker.h"
#include "Items/Item.h"

REGISTER_COMPONENT(CashBoxTable, ConstantItemsCountTable);

void CashBoxTable::Describe(Fields<CashBoxTable>& fields) {
    fields.Add("_customerCamera", &CashBoxTable::_customerCamera);
    fields.Add("_tapToCollectBox", &CashBoxTable::_tapToCollectBox);
}

void CashBoxTable::InjectTapStatement(std::function<bool(Item&)> tapStatement,
                                      std::function<void(Item&)> onStatementFailed) {
    _tapStatement = std::move(tapStatement);
    _tapStatementFailed = std::move(onStatementFailed);
}

void CashBoxTable::OnStart() {
    ConstantItemsCountTable::OnStart();
    GeneratorsTutorialInit({});
}

void CashBoxTable::OnItemGenerated(Item& banknote) {
    OptionalTapInvoker& invoker = banknote.GetRequiredModule<OptionalTapInvoker>();
    invoker.SetAcceptDragAttempt(true);
    invoker.Statement = _tapStatement;
    // Removing before adding keeps a single subscription if the same banknote comes through here
    // again.
    invoker.StatementFailed.Remove(this, &CashBoxTable::OnTapRefused);
    invoker.StatementFailed.Add(this, &CashBoxTable::OnTapRefused);

    CollectAction& collect = banknote.GetRequiredModule<CollectAction>();
    invoker.SetAction(&collect);
    if (BaseBox* box = _tapToCollectBox.Get())
        collect.BindContainer(*box);
    ConstantItemsCountTable::OnItemGenerated(banknote);
}

void CashBoxTable::OnTapRefused(Item& banknote) {
    // The handler is read at the time of the refusal, so replacing it also affects banknotes
    // already lying on the table.
    if (_tapStatementFailed)
        _tapStatementFailed(banknote);
}
