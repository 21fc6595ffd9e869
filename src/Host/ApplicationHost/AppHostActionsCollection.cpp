/*
 * Groups start-up actions into one list per layer and counts them across layers.
 */
#include "Host/ApplicationHost/AppHostActionsCollection.h"

namespace Pallix::ApplicationHost {

void AppHostActionsCollection::Add(std::shared_ptr<IAppHostAction> action) {
    // Read before the move below, which leaves action empty.
    AppHostLayer layer = action->Layer();
    _actions[layer].push_back(std::move(action));
    ++_count;
}

const AppHostActionsCollection::Actions* AppHostActionsCollection::GetActions(AppHostLayer layer) const {
    // Indexing with [] would add an empty list.
    auto found = _actions.find(layer);
    return found != _actions.end() ? &found->second : nullptr;
}

void AppHostActionsCollection::Clear() {
    _actions.clear();
    _count = 0;
}

} // namespace Pallix::ApplicationHost
