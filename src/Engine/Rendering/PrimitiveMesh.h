#pragma once

#include "Engine/Rendering/MeshData.h"

/// Plain smooth meshes that the engine can make without a model recipe: for floors, tests and stand-ins. Each is
/// centred on its origin, white, with smooth normals and uvs, and wound with its faces outward.
namespace PrimitiveMesh {

/// A flat rectangle in the xz plane facing +y; size is its full extent in x and z.
MeshData Plane(glm::vec2 size, int cells = 1);
/// A sphere of the given radius cut into rings and segments.
MeshData Sphere(float radius, int segments = 32, int rings = 16);
/// A box of full extents size whose edges are rounded with the given radius (at most half the smallest side).
MeshData RoundedBox(glm::vec3 size, float round, int roundSteps = 5);
/// A ring lying in the xz plane.
MeshData Torus(float radius, float tube, int segments = 40, int sides = 20);

} // namespace PrimitiveMesh
