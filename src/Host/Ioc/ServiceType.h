#pragma once

#include "Host/TypeNameHelper.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Pallix::Ioc {

/// An object handed out by the container. It points at the part of the object that the requested type names, and
/// shares ownership with the container's cache (or owns nothing, for an instance registered by reference).
using ServiceObject = std::shared_ptr<void>;

/// The sequence form of an abstraction: requesting it yields every service bound to T, in binding order.
template <class T>
using Many = std::vector<std::shared_ptr<T>>;

namespace detail {
template <class T>
struct SequenceOf : std::false_type {};
template <class U>
struct SequenceOf<std::vector<std::shared_ptr<U>>> : std::true_type {
    using Element = U;
};
} // namespace detail

/// A type that can be requested from the container: an abstraction, or a sequence (Many) of one.
struct ServiceType {
    std::type_index type = typeid(void);
    /// For a sequence, the abstraction whose services it gathers.
    std::optional<std::type_index> element;
    /// For a sequence, gathers the resolved services (each seen as the element type) into a Many.
    ServiceObject (*makeSequence)(const std::vector<ServiceObject>& items) = nullptr;

    template <class T>
    static ServiceType Of() {
        ServiceType serviceType;
        serviceType.type = typeid(T);
        if constexpr (detail::SequenceOf<T>::value) {
            using Element = typename detail::SequenceOf<T>::Element;
            serviceType.element = typeid(Element);
            serviceType.makeSequence = [](const std::vector<ServiceObject>& items) -> ServiceObject {
                auto sequence = std::make_shared<T>();
                for (const ServiceObject& item : items)
                    sequence->push_back(std::static_pointer_cast<Element>(item));
                return sequence;
            };
        }
        return serviceType;
    }

    std::string DisplayName() const { return TypeNameHelper::GetTypeDisplayName(type); }
    bool operator==(const ServiceType& other) const { return type == other.type; }
};

} // namespace Pallix::Ioc
