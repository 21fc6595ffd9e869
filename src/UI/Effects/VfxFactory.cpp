/*
 * Registers each level of the factory's template chain with its base; the aliases keep template
 * commas out of the macro's arguments.
 */
#include "UI/Effects/VfxFactory.h"

using VfxFactoryBase = FactoryBase<VfxFactory>;
using VfxTypedFactory = TypedFactory<VfxFactory, VfxTyped>;

REGISTER_COMPONENT(VfxFactoryBase, Component);
REGISTER_COMPONENT(VfxTypedFactory, VfxFactoryBase);
REGISTER_COMPONENT(VfxFactory, VfxTypedFactory);
