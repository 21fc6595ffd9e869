#pragma once

#include <concepts>
#include <string>
#include <utility>

namespace Quib::Inspector {

/// Makes a designer field editable (with hide: shown) only when a fixed switch or a named boolean member allows it;
/// invert asks for the member to be false. Read by the designers' tools only.
class AvailableIfAttribute {
public:
    template <std::same_as<bool> B>
    explicit AvailableIfAttribute(B isAvailable, bool hide = false) : _isAvailable(isAvailable), _hide(hide) {}
    explicit AvailableIfAttribute(std::string propertyName, bool invert = false, bool hide = false)
        : _propertyName(std::move(propertyName)), _invert(invert), _hide(hide) {}
    explicit AvailableIfAttribute(const char* propertyName, bool invert = false, bool hide = false)
        : AvailableIfAttribute(std::string(propertyName), invert, hide) {}

    bool IsAvailable() const { return _isAvailable; }
    /// Empty for the fixed form.
    const std::string& PropertyName() const { return _propertyName; }
    bool Invert() const { return _invert; }
    bool Hide() const { return _hide; }

private:
    bool _isAvailable = true;
    std::string _propertyName;
    bool _invert = false;
    bool _hide = false;
};

} // namespace Quib::Inspector
