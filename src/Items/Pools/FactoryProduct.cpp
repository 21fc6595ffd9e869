/*
 * Registers the product type after the template instance it derives from.
 */
#include "Items/Pools/FactoryProduct.h"

REGISTER_COMPONENT(BaseFactoryProduct<FactoryProduct>, Component);
REGISTER_COMPONENT(FactoryProduct, BaseFactoryProduct<FactoryProduct>);
