#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

class JavaProxy;

/// The kinds of value that cross the Java bridge; a method's parameters are checked against them.
enum class JavaKind { Boolean, Int, Long, String, Proxy };

/// One value crossing the bridge: nothing (a void result), a boolean, a 32-bit int, a 64-bit long, a string, or an
/// object of ours that implements a Java interface. C++ `int` becomes Int and `int64_t` becomes Long.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, Ref<JavaProxy>>;

/// What the Java side throws back: an unknown class or method, or arguments that fit no signature.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object of ours that Java code holds as an implementation of a named Java interface and calls back.
/// The Java side holds it weakly: once it is gone, Java stops calling it.
class JavaProxy : public Object {
public:
    explicit JavaProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}

    /// Fully qualified name of the Java interface this object implements.
    const std::string& InterfaceName() const { return _interfaceName; }

    /// Java calls one method of the interface; the result goes back to Java. A throw reaches the Java caller.
    virtual JavaValue Invoke(std::string_view method, std::span<const JavaValue> args) = 0;

private:
    std::string _interfaceName;
};

/// The kind of a value; nothing for the empty value.
std::optional<JavaKind> KindOf(const JavaValue& value);

/// A value as Java source would show it: `true`, `35`, `200L`, `"text"`, or the interface name in angle brackets.
std::string ToText(const JavaValue& value);
