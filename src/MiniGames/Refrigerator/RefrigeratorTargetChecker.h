#pragma once

#include "Items/Boxes/NoInitTargetBox.h"

class Refrigerator;

/// The fridge's only box: it collects nothing and completes once every shelf holds one kind.
class RefrigeratorTargetChecker : public NoInitTargetBox {
public:
    using NoInitTargetBox::InitWith;
    void Init(Refrigerator& refrigerator) { _refrigerator = &refrigerator; }
    Refrigerator* GetRefrigerator() const { return _refrigerator.Get(); }

    void ThrowItemOut() override {}
    void SuckItemIn() override {}
    /// True when no shelf holds a good that does not belong; the box then completes, once.
    bool CheckTargets();

private:
    Ref<Refrigerator> _refrigerator;
};
