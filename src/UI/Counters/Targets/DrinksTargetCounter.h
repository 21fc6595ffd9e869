#pragma once

#include "UI/Counters/Targets/IconTargetCounter.h"

/// The counter of a drink: its copy leaves out the cup's first part, which the content picture replaces.
class DrinksTargetCounter : public IconTargetCounter {
public:
    using IconTargetCounter::InitWith;
    void InitWith(::Item& item, int count, int order) override;
};
