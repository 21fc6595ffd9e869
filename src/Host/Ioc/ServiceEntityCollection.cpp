#include "Host/Ioc/ServiceEntityCollection.h"

#include "Host/Errors.h"

#include <fmt/format.h>

namespace Pallix::Ioc {

const std::shared_ptr<ServiceEntity>& ServiceEntityCollection::operator[](size_t index) const {
    if (_single && index == 0)
        return _single;
    if (_single || index >= _list.size())
        throw std::out_of_range(fmt::format("index {} is past the {} bound services", index, Count()));
    return _list[index];
}

ServiceEntityCollection ServiceEntityCollection::With(std::shared_ptr<ServiceEntity> entity,
                                                      ServiceBindingOptions options,
                                                      std::type_index abstraction) const {
    auto names = [&] {
        return std::pair(entity->GetImplementationType() ? entity->GetImplementationType()->DisplayName()
                                                         : TypeNameHelper::GetTypeDisplayName(typeid(void)),
                         TypeNameHelper::GetTypeDisplayName(abstraction));
    };
    if (_options == ServiceBindingOptions::Exclusive) {
        auto [service, bound] = names();
        throw InvalidOperationError(
            fmt::format("Unable to make a binding between a service of type '{}' and a service abstraction of type "
                        "'{}' because the abstraction is already reserved by another service and marked as exclusive.",
                        service, bound));
    }
    if (options == ServiceBindingOptions::Exclusive && !Empty()) {
        auto [service, bound] = names();
        throw InvalidOperationError(
            fmt::format("Unable to make an exclusive binding between a service of type '{}' and a service abstraction "
                        "of type '{}' because the abstraction is already reserved by other services.",
                        service, bound));
    }
    ServiceEntityCollection result = *this;
    if (result.Empty()) {
        result._single = std::move(entity);
    } else {
        if (result._single)
            result._list.push_back(std::exchange(result._single, nullptr));
        result._list.push_back(std::move(entity));
    }
    result._options = options;
    return result;
}

} // namespace Pallix::Ioc
