#pragma once

#include "Engine/Scene/Component.h"

/// Shatters its object into one small flying body per triangle of its mesh, when an action breaks the good.
class TriangleExplosion : public Component {
public:
    /// Kilograms of each piece.
    static constexpr float PieceMass = 0.01f;
    static constexpr float ExplosionForce = 4;
    static constexpr float ExplosionRadius = 4;

    /// Hides the mesh (and switches its collider off) and leaves the pieces where physics takes them, until their
    /// scene goes; with destroy the object goes too. Nothing happens without a mesh.
    void SplitMesh(bool destroy);
};
