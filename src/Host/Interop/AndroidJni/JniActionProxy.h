#pragma once

#include "Host/Interop/JsonRpcUtils.h"
#include "Platform/Java/JavaProxy.h"

#include <fmt/format.h>

#include <utility>

// Objects that Java code calls through an interface with the one method onInvoke; a subclass says what it does.
namespace Pallix::InteropServices::AndroidJni {

namespace detail {
/// A bridge value as the C++ type of a parameter; throws JavaError when it is of another kind.
template <class T>
T FromJava(const JavaValue& value) {
    if (const T* typed = std::get_if<T>(&value))
        return *typed;
    throw JavaError(fmt::format("onInvoke received {} where another kind of value was expected", ToText(value)));
}
} // namespace detail

/// Implements a Java interface whose onInvoke takes Args (std::int32_t, std::int64_t, bool or std::string).
template <class... Args>
class JniActionProxyOf : public JavaProxy {
public:
    explicit JniActionProxyOf(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}

    /// Throws JavaError for any other method or arguments, and passes on what OnInvoke throws.
    JavaValue Invoke(std::string_view method, std::span<const JavaValue> args) override {
        if (method != "onInvoke" || args.size() != sizeof...(Args))
            throw JavaError(
                fmt::format("{} has no method {} taking {} arguments", InterfaceName(), method, args.size()));
        Call(args, std::index_sequence_for<Args...>{});
        return {};
    }

protected:
    /// Java called onInvoke; nothing by default.
    virtual void OnInvoke(Args... args) {}

private:
    template <size_t... I>
    void Call([[maybe_unused]] std::span<const JavaValue> args, std::index_sequence<I...>) {
        OnInvoke(detail::FromJava<Args>(args[I])...);
    }
};

class JniActionProxy : public JniActionProxyOf<> {
public:
    static constexpr std::string_view DefaultInterface = "io.pallix.foundation.interop.JniAction";
    JniActionProxy() : JniActionProxy(std::string(DefaultInterface)) {}
    explicit JniActionProxy(std::string interfaceName) : JniActionProxyOf(std::move(interfaceName)) {}
};

class IntJniActionProxy : public JniActionProxyOf<std::int32_t> {
public:
    static constexpr std::string_view DefaultInterface = "io.pallix.foundation.interop.IntJniAction";
    IntJniActionProxy() : IntJniActionProxy(std::string(DefaultInterface)) {}
    explicit IntJniActionProxy(std::string interfaceName) : JniActionProxyOf(std::move(interfaceName)) {}
};

class StringJniActionProxy : public JniActionProxyOf<std::string> {
public:
    static constexpr std::string_view DefaultInterface = "io.pallix.foundation.interop.StringJniAction";
    StringJniActionProxy() : StringJniActionProxy(std::string(DefaultInterface)) {}
    explicit StringJniActionProxy(std::string interfaceName) : JniActionProxyOf(std::move(interfaceName)) {}
};

/// Java's onInvoke(int code, String json), with the JSON read into a T before the subclass hears it.
template <Described T>
class JsonRpcJniActionProxy : public JniActionProxyOf<std::int32_t, std::string> {
public:
    static constexpr std::string_view DefaultInterface = "io.pallix.foundation.interop.JsonRpcJniAction";
    JsonRpcJniActionProxy() : JsonRpcJniActionProxy(std::string(DefaultInterface)) {}
    explicit JsonRpcJniActionProxy(std::string interfaceName) : JniActionProxyOf(std::move(interfaceName)) {}

protected:
    void OnInvoke(std::int32_t code, std::string json) final {
        OnInvoke(code, JsonRpcUtils::DeserializeJsonObject<T>(json));
    }
    /// Java called onInvoke with this code and data; nothing by default.
    virtual void OnInvoke(std::int32_t code, const T& data) {}
};

} // namespace Pallix::InteropServices::AndroidJni
