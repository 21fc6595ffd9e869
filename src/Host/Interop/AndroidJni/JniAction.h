#pragma once

#include "Engine/Core/Event.h"
#include "Host/Interop/AndroidJni/JniActionProxy.h"

// Java-callable objects that call a kept callback; an empty callback makes onInvoke do nothing.
namespace Pallix::InteropServices::AndroidJni {

/// Calls the callback with onInvoke's arguments.
template <class... Args>
class JniActionOf : public JniActionProxyOf<Args...> {
public:
    JniActionOf(std::string interfaceName, Callback<Args...> callback)
        : JniActionProxyOf<Args...>(std::move(interfaceName)), _callback(std::move(callback)) {}

protected:
    void OnInvoke(Args... args) override { _callback(args...); }

private:
    Callback<Args...> _callback;
};

class JniAction : public JniActionOf<> {
public:
    explicit JniAction(Callback<> callback) : JniAction(std::string(JniActionProxy::DefaultInterface), callback) {}
    JniAction(std::string interfaceName, Callback<> callback) : JniActionOf(std::move(interfaceName), callback) {}
};

class IntJniAction : public JniActionOf<std::int32_t> {
public:
    explicit IntJniAction(Callback<std::int32_t> callback)
        : IntJniAction(std::string(IntJniActionProxy::DefaultInterface), callback) {}
    IntJniAction(std::string interfaceName, Callback<std::int32_t> callback)
        : JniActionOf(std::move(interfaceName), callback) {}
};

class StringJniAction : public JniActionOf<std::string> {
public:
    explicit StringJniAction(Callback<std::string> callback)
        : StringJniAction(std::string(StringJniActionProxy::DefaultInterface), callback) {}
    StringJniAction(std::string interfaceName, Callback<std::string> callback)
        : JniActionOf(std::move(interfaceName), callback) {}
};

/// A callback for a code and the data read from its JSON.
template <class T>
using JsonRpcAction = Callback<std::int32_t, T>;

/// Reads onInvoke's JSON into a T and calls the callback with the code and the data; without a callback the JSON
/// is not read.
template <Described T>
class JsonRpcJniAction : public JniActionProxyOf<std::int32_t, std::string> {
public:
    explicit JsonRpcJniAction(JsonRpcAction<T> callback)
        : JsonRpcJniAction(std::string(JsonRpcJniActionProxy<T>::DefaultInterface), callback) {}
    JsonRpcJniAction(std::string interfaceName, JsonRpcAction<T> callback)
        : JniActionProxyOf(std::move(interfaceName)), _callback(std::move(callback)) {}

protected:
    void OnInvoke(std::int32_t code, std::string json) override {
        if (_callback)
            _callback(code, JsonRpcUtils::DeserializeJsonObject<T>(json));
    }

private:
    JsonRpcAction<T> _callback;
};

} // namespace Pallix::InteropServices::AndroidJni
