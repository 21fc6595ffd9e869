#pragma once

#include "Engine/Scene/Component.h"

/// The backdrop of a counter, chosen by the counter's place in its container; found on the counter's own object.
class ContainerCounterBackgroundBase : public Component {
public:
    /// counterOrder from 0.
    virtual void InitWith(int counterOrder) = 0;
};
