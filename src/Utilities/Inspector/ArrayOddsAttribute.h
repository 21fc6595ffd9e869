/*
 * Holds the settings of an odds display, fixed at construction and read through const accessors.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Quib::Inspector {

/// Shows a designer array as odds whose total is the named member. Read by the designers' tools only.
class ArrayOddsAttribute {
public:
    // The explicit constructor keeps a lone string from turning into an attribute unasked. Both
    // flags are stored as given, neither adjusting the other.
    explicit ArrayOddsAttribute(std::string totalWeightProperty, std::optional<std::string> customLabel = std::nullopt,
                                bool useNumeration = true, bool isHumanReadableNumeration = true)
        : _totalWeightProperty(std::move(totalWeightProperty)), _customLabel(std::move(customLabel)),
          _useNumeration(useNumeration), _isHumanReadableNumeration(isHumanReadableNumeration) {}

    const std::string& TotalWeightProperty() const { return _totalWeightProperty; }
    // Holds no value when no label was given, which stays distinct from an empty label. The
    // reference is valid only while the attribute lives.
    const std::optional<std::string>& CustomLabel() const { return _customLabel; }
    bool UseNumeration() const { return _useNumeration; }
    bool IsHumanReadableNumeration() const { return _isHumanReadableNumeration; }

private:
    std::string _totalWeightProperty;
    std::optional<std::string> _customLabel;
    bool _useNumeration;
    bool _isHumanReadableNumeration;
};

} // namespace Quib::Inspector
