#pragma once

#include "Host/Interop/JsonRpcUtils.h"
#include "Host/Interop/PInvoke/PInvokeProxy.h"

#include <string>

// Native-callable entry points whose proxy says what they do by overriding OnInvoke.
namespace Pallix::InteropServices::PInvoke {

class PActionProxy : public PInvokeProxy {
public:
    using PInvokeProxy::PInvokeProxy;

    static void Invoke(std::intptr_t handle) {
        if (PActionProxy* proxy = IntPtrToProxy<PActionProxy>(handle))
            proxy->OnInvoke();
    }

protected:
    virtual void OnInvoke() {}
};

class IntPActionProxy : public PInvokeProxy {
public:
    using PInvokeProxy::PInvokeProxy;

    static void Invoke(std::intptr_t handle, std::int32_t value) {
        if (IntPActionProxy* proxy = IntPtrToProxy<IntPActionProxy>(handle))
            proxy->OnInvoke(value);
    }

protected:
    virtual void OnInvoke(std::int32_t value) {}
};

class StringPActionProxy : public PInvokeProxy {
public:
    using PInvokeProxy::PInvokeProxy;

    static void Invoke(std::intptr_t handle, const char* text) {
        if (StringPActionProxy* proxy = IntPtrToProxy<StringPActionProxy>(handle))
            proxy->OnInvoke(text ? text : "");
    }

protected:
    virtual void OnInvoke(const std::string& text) {}
};

/// Reads the JSON into a T, then tells the proxy the code and the data.
template <Described T>
class JsonRpcPActionProxy : public PInvokeProxy {
public:
    using PInvokeProxy::PInvokeProxy;

    static void Invoke(std::intptr_t handle, std::int32_t code, const char* json) {
        T data = JsonRpcUtils::DeserializeJsonObject<T>(json ? json : "");
        if (JsonRpcPActionProxy* proxy = IntPtrToProxy<JsonRpcPActionProxy>(handle))
            proxy->OnInvoke(code, data);
    }

protected:
    virtual void OnInvoke(std::int32_t code, const T& data) {}
};

} // namespace Pallix::InteropServices::PInvoke
