#pragma once

#include "Host/ApplicationHost/IAppHost.h"

#include <map>
#include <memory>
#include <vector>

namespace Pallix::ApplicationHost {

/// Start-up actions of one pass, by layer, each layer's in the order added.
class AppHostActionsCollection {
public:
    using Actions = std::vector<std::shared_ptr<IAppHostAction>>;

    void Add(std::shared_ptr<IAppHostAction> action);
    /// The layer's actions, or nullptr when it has none.
    const Actions* GetActions(AppHostLayer layer) const;
    /// Actions added since the last Clear.
    int Count() const { return _count; }
    void Clear();

private:
    std::map<AppHostLayer, Actions> _actions;
    int _count = 0;
};

} // namespace Pallix::ApplicationHost
