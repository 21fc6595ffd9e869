/*
 * Registers the pool types by name, with the enum's own numbers.
 */
#include "Items/Pools/FactoryPoolType.h"

#include "Engine/Core/Fields.h"

REGISTER_ENUM(FactoryPoolType, {"Default", 0}, {"Unloadable", 1}, {"Disabled", 2});
