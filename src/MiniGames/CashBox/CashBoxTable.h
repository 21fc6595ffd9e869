#pragma once

#include "Items/Tables/ConstantItemsCountTable.h"

#include <functional>

class BaseBox;
class Camera;

/// The money table of the change step: banknotes lie on it and a tap sends one into the change box, when the check
/// given by the change step allows it.
class CashBoxTable : public ConstantItemsCountTable {
public:
    static void Describe(Fields<CashBoxTable>& fields);

    /// Where the camera looks once the change is complete.
    Camera* CustomerCamera() const { return _customerCamera.Get(); }
    /// Applies to banknotes generated afterwards.
    void InjectTapStatement(std::function<bool(Item&)> tapStatement, std::function<void(Item&)> onStatementFailed);

protected:
    void OnStart() override;
    void OnItemGenerated(Item& banknote) override;

private:
    void OnTapRefused(Item& banknote);

    Ref<Camera> _customerCamera;
    Ref<BaseBox> _tapToCollectBox;
    std::function<bool(Item&)> _tapStatement;
    std::function<void(Item&)> _tapStatementFailed;
};
