#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// Where a generator on the same object places each new good.
class ItemsGeneratorDistribution : public Component {
public:
    /// A world position for the next good.
    virtual Vector3 GetPosition() = 0;
};
