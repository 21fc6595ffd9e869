#pragma once

#include <stdexcept>
#include <string>

// The kinds of failure that the host, its service container and its lifecycle report.
namespace Pallix {

/// A call that the object's current state does not allow.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A bad argument, with the name of the parameter that received it.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string parameter)
        : std::invalid_argument(message), _parameter(std::move(parameter)) {}

    const std::string& ParameterName() const { return _parameter; }

private:
    std::string _parameter;
};

/// A required argument that was not given.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(std::string parameter)
        : ArgumentError("The argument '" + parameter + "' is required.", parameter) {}
};

/// An argument outside the values the call accepts.
class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(std::string parameter)
        : ArgumentError("The argument '" + parameter + "' is out of range.", parameter) {}
};

/// A value that the code knows of but has no way to handle.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A mode or feature that this build does not offer.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A use of an object after it was disposed; names the object.
class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(std::string objectName)
        : InvalidOperationError("Cannot use the disposed object '" + objectName + "'."),
          _objectName(std::move(objectName)) {}

    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

} // namespace Pallix
