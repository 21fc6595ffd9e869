#pragma once

#include <stdexcept>
#include <string>

/// A recipe text (a model, a sound) that cannot be read: which text, where in it (a path such as
/// `shapes[2].tube.radius`, or a line and column for broken JSON) and why.
class RecipeError : public std::runtime_error {
public:
    RecipeError(std::string source, std::string place, std::string reason);

    const std::string& Source() const { return _source; }
    const std::string& Place() const { return _place; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _source;
    std::string _place;
    std::string _reason;
};
