/*
 * Registers the product component on its self-typed base and describes the type index as its own
 * field.
 */
#include "Items/Pools/TypedFactoryProduct.h"

REGISTER_COMPONENT(BaseFactoryProduct<TypedFactoryProduct>, Component);
REGISTER_COMPONENT(TypedFactoryProduct, BaseFactoryProduct<TypedFactoryProduct>);

void TypedFactoryProduct::Describe(Fields<TypedFactoryProduct>& fields) {
    fields.Add("_typeIndex", &TypedFactoryProduct::_typeIndex);
}
