/*
 * Registers the bus and its singleton base as components; creation drops any listeners already in
 * the table.
 */
#include "Utilities/Events/GlobalEventManager.h"

namespace Quib {

REGISTER_COMPONENT(MonoSingleton<GlobalEventManager>, Component);
REGISTER_COMPONENT(GlobalEventManager, MonoSingleton<GlobalEventManager>);

void GlobalEventManager::OnCreate() {
    MonoSingleton::OnCreate();
    _eventListeners.clear();
}

} // namespace Quib
