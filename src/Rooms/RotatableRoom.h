#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <vector>

/// Rings a centre with upright wall colliders on the ring-wall layer, each square to the ring, so that goods
/// on a turning table stay on it.
class RotatableRoom : public Component {
public:
    static constexpr float TwoPi = 6.2831855f;
    /// The layer of ring walls.
    static constexpr int WallsLayer = 9;

    static void Describe(Fields<RotatableRoom>& fields);

    /// The walls made at start, in ring order.
    const std::vector<Ref<SceneObject>>& Walls() const { return _walls; }

protected:
    void OnStart() override;

private:
    Ref<Transform> _center;
    int _wallsNumber = 12;
    float _radius = 12; ///< world units from the centre to each wall
    float _wallsWidth = 10; ///< world units
    std::vector<Ref<SceneObject>> _walls;
};
