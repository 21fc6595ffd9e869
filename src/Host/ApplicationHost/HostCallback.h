#pragma once

#include <functional>
#include <string>

namespace Pallix {

/// A start-up step's function with the name it is shown by in start-up logs: the full name of the type that
/// declares it and the method's name, as in "Pallix::Rumble.Configure".
template <class Signature>
struct HostCallback {
    std::string type;
    std::string method;
    std::function<Signature> function;

    /// "type.method", or "null" without a function.
    std::string DisplayName() const { return function ? type + "." + method : "null"; }
};

} // namespace Pallix
