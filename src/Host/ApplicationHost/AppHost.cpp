/*
 * Keeps the one attached application host in a run-wide slot and gives access to it and its
 * container. The RunAsync helpers start a host with the game's global token; a CommonAppHost then
 * comes back here to attach itself as the first step of its run.
 */
#include "Host/ApplicationHost/AppHost.h"

#include "Engine/Core/RunState.h"
#include "Host/Errors.h"
#include "Host/Ioc/ServiceFluentDescriptor.h"
#include "Host/Threading/EngineCancellationTokenSource.h"

namespace Pallix {

namespace {

std::shared_ptr<IAppHost>& Attached() {
    static RunStatic<std::shared_ptr<IAppHost>> attached;
    return *attached;
}

} // namespace

std::shared_ptr<ApplicationHost::CommonAppHostBuilder> AppHost::CreateDefault() {
    return std::make_shared<ApplicationHost::CommonAppHostBuilder>();
}

IAppHost* AppHost::Instance() {
    return Attached().get();
}

Ioc::IServiceContainer& AppHost::GetServiceContainer() {
    if (!Instance())
        throw InvalidOperationError("No application host is attached.");
    return Instance()->GetServiceContainer();
}

void AppHost::AttachAppHost(std::shared_ptr<IAppHost> host) {
    // Running the same host again attaches it again; returning here avoids a second registration.
    if (host == Attached())
        return;
    if (Attached())
        throw InvalidOperationError("Another application host is already attached.");
    Attached() = host;
    Ioc::AsSingleton(Ioc::CreateService(host->GetServiceContainer())
                         .SetImplementationInstance<IAppHost>(*host)
                         .ExclusivelyBindTo<IAppHost>());
}

} // namespace Pallix

namespace Pallix::AppHostBuilderExtensions {

Quib::Task<> RunAsync(IAppHostBuilder& builder) {
    // This pointer ends with the call. A CommonAppHost lives on because its run holds a shared
    // pointer to it.
    std::shared_ptr<IAppHost> host = builder.Build();
    return AppHostExtensions::RunAsync(*host);
}

} // namespace Pallix::AppHostBuilderExtensions

namespace Pallix::AppHostExtensions {

Quib::Task<> RunAsync(IAppHost& host) {
    return host.RunAsync(Threading::EngineCancellationTokenSource::GlobalToken());
}

} // namespace Pallix::AppHostExtensions
