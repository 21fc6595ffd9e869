#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Rendering/ModelRecipe.h"

/// A recipe text that cannot be read: which text, where in it (a path such as `shapes[2].tube.radius`, or a line
/// and column for broken JSON) and why.
class ModelRecipeError : public std::runtime_error {
public:
    ModelRecipeError(std::string source, std::string place, std::string reason);

    const std::string& Source() const { return _source; }
    const std::string& Place() const { return _place; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _source;
    std::string _place;
    std::string _reason;
};

/// Reads a model recipe from JSON with comments; `source` names the text in errors. Throws ModelRecipeError at
/// the first mistake: broken JSON, an unknown shape or field, a wrong type, a value out of range, or a scatter
/// onto a shape that is missing or that leads back to itself.
ModelRecipe ParseModelRecipe(std::string_view text, std::string_view source);
