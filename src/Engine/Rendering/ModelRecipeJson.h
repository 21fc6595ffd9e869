#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Content/RecipeError.h"
#include "Engine/Rendering/ModelRecipe.h"

/// Reads a model recipe from JSON with comments; `source` names the text in errors. Throws RecipeError at
/// the first mistake: broken JSON, an unknown shape or field, a wrong type, a value out of range, or a scatter
/// onto a shape that is missing or that leads back to itself.
ModelRecipe ParseModelRecipe(std::string_view text, std::string_view source);
