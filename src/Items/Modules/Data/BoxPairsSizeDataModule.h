#pragma once

#include "Engine/Math/Vector.h"
#include "Items/ItemModule.h"

/// How a good sits when it is hidden in a pair box, and where it sits in the customer's result box. A good
/// without one is never ordered in the box pairs game.
class BoxPairsSizeDataModule : public ItemModule {
public:
    static void Describe(Fields<BoxPairsSizeDataModule>& fields);

    /// Local to the pair box.
    Vector3 Position() const { return _position; }
    /// Euler degrees, local to the pair box.
    Vector3 Rotation() const { return _rotation; }
    Vector3 Scale() const { return _scale; }
    /// Local to the result box's generator.
    Vector3 ResultUIPosition() const { return _resultUIPosition; }

private:
    Vector3 _position{0};
    Vector3 _rotation{0};
    Vector3 _scale{1};
    Vector3 _resultUIPosition{0, -0.45f, 0};
};
