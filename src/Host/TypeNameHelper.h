#pragma once

#include <string>
#include <typeindex>

namespace Pallix::TypeNameHelper {

/// The name a type is shown by in messages: namespace-qualified, or only its own name without fullName.
std::string GetTypeDisplayName(std::type_index type, bool fullName = true);

} // namespace Pallix::TypeNameHelper
