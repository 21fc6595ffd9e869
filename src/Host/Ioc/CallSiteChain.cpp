#include "Host/Ioc/CallSiteChain.h"

#include "Host/Errors.h"
#include "Host/TypeNameHelper.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace Pallix::Ioc {

void CallSiteChain::Add(std::type_index type) {
    if (_order.contains(type)) {
        std::vector<std::pair<int, std::type_index>> path;
        for (const auto& [reached, order] : _order)
            path.emplace_back(order, reached);
        std::sort(path.begin(), path.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string message = fmt::format("A circular dependency was detected for the service of type '{}'.\n",
                                          TypeNameHelper::GetTypeDisplayName(type));
        for (const auto& [order, reached] : path)
            message += TypeNameHelper::GetTypeDisplayName(reached) + " ->\n";
        message += TypeNameHelper::GetTypeDisplayName(type);
        throw InvalidOperationError(message);
    }
    _order.emplace(type, _next++);
}

void CallSiteChain::Remove(std::type_index type) {
    _order.erase(type);
}

} // namespace Pallix::Ioc
