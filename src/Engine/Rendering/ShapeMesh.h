#pragma once

#include "Engine/Rendering/MeshData.h"
#include "Engine/Rendering/ModelRecipe.h"

/// How finely a shape is cut into triangles.
struct ShapeTessellation {
    float tolerance = 0.002f; ///< largest gap between the true surface and its triangles, in the shape's units
    float maxEdge = 0.0f; ///< longest edge, so that a shape can bend smoothly; 0 for no limit
    int minAround = 0; ///< fewest segments round the y axis of a turned shape, so that a wave can run round it
};

/// One shape in its own space, as each shape's record describes it, with smooth normals and uvs but no colours.
/// Closed shapes are watertight in appearance: seams and poles repeat positions with equal normals.
MeshData BuildShapeMesh(const ShapeForm& form, const ShapeTessellation& tessellation);

/// Half the largest extent of a shape in its own space: a rough size for choosing detail.
float ShapeRadius(const ShapeForm& form);

/// True for shapes turned about their y axis: capsule, cone, torus and lathe.
bool IsTurnedShape(const ShapeForm& form);
