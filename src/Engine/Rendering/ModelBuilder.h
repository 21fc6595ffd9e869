#pragma once

#include "Engine/Rendering/MeshData.h"
#include "Engine/Rendering/ModelRecipe.h"

/// Builds a recipe into one mesh with smooth normals and vertex colours. With a triangle budget it picks the
/// highest detail that stays within it. Throws std::invalid_argument when a scatter names a missing shape or
/// shapes scatter onto each other in a cycle.
MeshData BuildModel(const ModelRecipe& recipe);

/// Builds a recipe at the given detail, whatever its budget says; 1 is the recipe format's standard.
MeshData BuildModelAtDetail(const ModelRecipe& recipe, float detail);
