/*
 * Registers ActionModule as a component type derived from ItemModule.
 */
#include "Items/ActionModule.h"

REGISTER_COMPONENT(ActionModule, ItemModule);
