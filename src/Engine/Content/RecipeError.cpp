/*
 * Joins a recipe failure's source, place and reason into one message and keeps each part.
 */
#include "Engine/Content/RecipeError.h"

#include <fmt/format.h>

// The base is initialised first, so the message reads the strings before they are moved from.
RecipeError::RecipeError(std::string source, std::string place, std::string reason)
    : std::runtime_error(fmt::format("{}: {}: {}", source, place.empty() ? "top" : place, reason)),
      _source(std::move(source)), _place(std::move(place)), _reason(std::move(reason)) {}
