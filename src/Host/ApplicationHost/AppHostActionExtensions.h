#pragma once

#include "Host/ApplicationHost/AppHostAction.h"
#include "Host/ApplicationHost/AppHostActionAsync.h"

// Adding start-up steps on the main queue in one call. A step that completes within its call is an AppHostAction;
// one that may complete later is an AppHostActionAsync.
namespace Pallix::AppHostActionExtensions {

IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                                    AppHostAction::Callback callback);
IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer, AppHostAction::Callback callback);
IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                              AppHostAction::Callback callback);

} // namespace Pallix::AppHostActionExtensions

namespace Pallix::AppHostActionAsyncExtensions {

IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                                    AppHostActionAsync::Callback callback);
IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                              AppHostActionAsync::Callback callback);

} // namespace Pallix::AppHostActionAsyncExtensions

namespace Pallix::AppHostLayerUtils {

/// The layers as a sequence, for a module that declares the layers it uses.
inline std::vector<AppHostLayer> ToEnumerable(std::initializer_list<AppHostLayer> layers) {
    return std::vector<AppHostLayer>(layers);
}

} // namespace Pallix::AppHostLayerUtils
