#pragma once

#include "UI/Counters/ContainerBackground.h"
#include "UI/Counters/CountersContainerBase.h"

/// A container whose counters sit on a panel: the panel comes in before them and goes after them, and stays put
/// when the counters are rebuilt for the next stage.
class CountersContainerWithBackground : public CountersContainerBase {
public:
    static void Describe(Fields<CountersContainerWithBackground>& fields);

protected:
    void InternalShow(float delay, bool reinit) override;
    void InternalHide(float& delay, bool reinit) override;

private:
    Ref<ContainerBackground> _containerBackground;
};
