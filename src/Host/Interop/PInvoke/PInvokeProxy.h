#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>

namespace Pallix::InteropServices::PInvoke {

/// A transient proxy serves one native call; its handle is freed when the call finds it.
enum class PInvokeProxyOptions { None = 0, Transient = 1, Default = Transient };

/// An object that native code calls back through a pointer-sized handle. The handle holds the proxy weakly: once
/// the proxy is gone, calls with it do nothing.
class PInvokeProxy : public Object {
public:
    explicit PInvokeProxy(PInvokeProxyOptions options = PInvokeProxyOptions::Default) : _options(options) {}

    PInvokeProxyOptions Options() const { return _options; }
    bool IsTransient() const {
        return (static_cast<int>(_options) & static_cast<int>(PInvokeProxyOptions::Transient)) != 0;
    }

    /// A new handle naming this proxy, to give to native code; never 0.
    std::intptr_t NewHandle();
    /// Frees a handle; an unknown one is ignored.
    static void FreeHandle(std::intptr_t handle);

    /// The proxy a handle names, as a T, or nullptr for 0, an unknown handle or a proxy that is gone. A handle is
    /// freed when its proxy is not a T or is transient.
    template <class T>
    static T* IntPtrToProxy(std::intptr_t handle) {
        if (handle == 0 || !IsKnown(handle))
            return nullptr;
        T* proxy = dynamic_cast<T*>(Target(handle));
        if (!proxy || proxy->IsTransient())
            FreeHandle(handle);
        return proxy;
    }

private:
    static bool IsKnown(std::intptr_t handle);
    static PInvokeProxy* Target(std::intptr_t handle);

    PInvokeProxyOptions _options;
};

} // namespace Pallix::InteropServices::PInvoke
