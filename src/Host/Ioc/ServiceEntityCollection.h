#pragma once

#include "Host/Ioc/ServiceEntity.h"

#include <memory>
#include <vector>

namespace Pallix::Ioc {

/// The services bound to one abstraction, in binding order, and the options of the latest binding. A value:
/// adding gives a new collection, so a registration that fails half-way changes nothing.
class ServiceEntityCollection {
public:
    bool Empty() const { return !_single && _list.empty(); }
    size_t Count() const { return _single ? 1 : _list.size(); }
    /// The entity bound last; the collection must not be empty.
    const std::shared_ptr<ServiceEntity>& Last() const { return _single ? _single : _list.back(); }
    /// Throws std::out_of_range past the end.
    const std::shared_ptr<ServiceEntity>& operator[](size_t index) const;
    ServiceBindingOptions Options() const { return _options; }

    /// This collection with the entity bound to the abstraction under options; throws InvalidOperationError when
    /// the abstraction is reserved exclusively, or when an exclusive binding meets an abstraction already used.
    ServiceEntityCollection With(std::shared_ptr<ServiceEntity> entity, ServiceBindingOptions options,
                                 std::type_index abstraction) const;

private:
    std::shared_ptr<ServiceEntity> _single;
    std::vector<std::shared_ptr<ServiceEntity>> _list;
    ServiceBindingOptions _options = ServiceBindingOptions::None;
};

} // namespace Pallix::Ioc
