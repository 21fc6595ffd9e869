#pragma once

#include "Engine/Core/Event.h"
#include "Host/Interop/JsonRpcUtils.h"
#include "Host/Interop/PInvoke/PInvokeProxy.h"

#include <string>

// Native-callable entry points that call a kept callback; each takes the handle of its proxy first, and does
// nothing when the handle names no proxy of its kind. A null text arrives as an empty one.
namespace Pallix::InteropServices::PInvoke {

class PAction : public PInvokeProxy {
public:
    explicit PAction(Callback<> callback, PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options), _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle) {
        if (PAction* action = IntPtrToProxy<PAction>(handle))
            action->_callback();
    }

private:
    Callback<> _callback;
};

class IntPAction : public PInvokeProxy {
public:
    explicit IntPAction(Callback<std::int32_t> callback, PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options), _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle, std::int32_t value) {
        if (IntPAction* action = IntPtrToProxy<IntPAction>(handle))
            action->_callback(value);
    }

private:
    Callback<std::int32_t> _callback;
};

class StringPAction : public PInvokeProxy {
public:
    explicit StringPAction(Callback<std::string> callback, PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options), _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle, const char* text) {
        if (StringPAction* action = IntPtrToProxy<StringPAction>(handle))
            action->_callback(text ? text : "");
    }

private:
    Callback<std::string> _callback;
};

/// Reads the JSON into a T, then calls the callback with the code and the data.
template <Described T>
class JsonRpcPAction : public PInvokeProxy {
public:
    explicit JsonRpcPAction(Callback<std::int32_t, T> callback,
                            PInvokeProxyOptions options = PInvokeProxyOptions::Default)
        : PInvokeProxy(options), _callback(std::move(callback)) {}

    static void Invoke(std::intptr_t handle, std::int32_t code, const char* json) {
        T data = JsonRpcUtils::DeserializeJsonObject<T>(json ? json : "");
        if (JsonRpcPAction* action = IntPtrToProxy<JsonRpcPAction>(handle))
            action->_callback(code, data);
    }

private:
    Callback<std::int32_t, T> _callback;
};

} // namespace Pallix::InteropServices::PInvoke
