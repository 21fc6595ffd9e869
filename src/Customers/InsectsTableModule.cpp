#include "Customers/InsectsTableModule.h"

#include "Engine/Core/Fields.h"

REGISTER_ENUM(InsectsTableModule::InsectType, {"Random", 0}, {"Cockroaches", 1}, {"Spiders", 2});
