#pragma once

#include "Items/Boxes/TargetBox.h"

/// A target box whose targets the level sets itself: an order part leaves it as it is.
class NoInitTargetBox : public TargetBox {
public:
    using TargetBox::InitWith;
    void InitWith(const CustomersOrder&) override {}
};
