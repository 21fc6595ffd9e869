#include "Host/Interop/PInvoke/PInvokeProxy.h"

#include "Engine/Core/RunState.h"

#include <map>

namespace Pallix::InteropServices::PInvoke {

namespace {

struct HandleTable {
    std::map<std::intptr_t, Ref<PInvokeProxy>> proxies;
    std::intptr_t next = 1;
};

HandleTable& Handles() {
    static RunStatic<HandleTable> table;
    return *table;
}

} // namespace

std::intptr_t PInvokeProxy::NewHandle() {
    HandleTable& table = Handles();
    std::intptr_t handle = table.next++;
    table.proxies.emplace(handle, this);
    return handle;
}

void PInvokeProxy::FreeHandle(std::intptr_t handle) {
    Handles().proxies.erase(handle);
}

bool PInvokeProxy::IsKnown(std::intptr_t handle) {
    return Handles().proxies.contains(handle);
}

PInvokeProxy* PInvokeProxy::Target(std::intptr_t handle) {
    auto found = Handles().proxies.find(handle);
    return found != Handles().proxies.end() ? found->second.Get() : nullptr;
}

} // namespace Pallix::InteropServices::PInvoke
