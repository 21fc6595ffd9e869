#pragma once

#include "Host/Errors.h"
#include "Host/Ioc/IServiceContainer.h"

#include <fmt/format.h>

namespace Pallix::Ioc {

/// The service of type T (an abstraction, or Many<U>), or nullptr.
template <class T>
std::shared_ptr<T> GetService(IServiceProvider& provider) {
    return std::static_pointer_cast<T>(provider.GetService(ServiceType::Of<T>()));
}

/// The service of type T; throws InvalidOperationError when there is none.
template <class T>
std::shared_ptr<T> GetRequiredService(IServiceProvider& provider) {
    std::shared_ptr<T> service = GetService<T>(provider);
    if (!service)
        throw InvalidOperationError(
            fmt::format("There is no service of type '{}'.", TypeNameHelper::GetTypeDisplayName(typeid(T))));
    return service;
}

} // namespace Pallix::Ioc
