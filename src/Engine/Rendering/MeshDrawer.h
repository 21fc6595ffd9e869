/*
 * Gives every camera the same referenced mesh, with no choice by view; MeshFor returns null when
 * the reference yields none.
 */
#pragma once

#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Mesh.h"

/// Draws a mesh asset with the object's pose.
class MeshDrawer : public Drawable {
public:
    static void Describe(Fields<MeshDrawer>& fields);

    Ref<Mesh> GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh) { _mesh = mesh; }

    const Mesh* MeshFor(const Camera& camera) override { return _mesh.Get(); }
    MeshBounds WorldBounds() const override;

private:
    Ref<Mesh> _mesh;
};
