#pragma once

#include <map>
#include <typeindex>

namespace Pallix::Ioc {

/// The implementation types whose constructors are being chosen, in the order they were reached; a type reached
/// again is a circular dependency.
class CallSiteChain {
public:
    /// Throws InvalidOperationError naming the whole path when the type is already in the chain.
    void Add(std::type_index type);
    void Remove(std::type_index type);

private:
    std::map<std::type_index, int> _order;
    int _next = 0;
};

} // namespace Pallix::Ioc
