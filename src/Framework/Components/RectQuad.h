#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Mesh.h"

namespace ZorvTools {

/// Replaces the mesh with a quad of size (width, height) centred on its origin, facing -z: corners bottom left,
/// top left, top right, bottom right, opaque white, with texture coordinates over the whole picture.
void FillRectQuad(Mesh& mesh, Vector2 size);

} // namespace ZorvTools
