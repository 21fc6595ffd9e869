/*
 * Registers the product and its base, and describes its template index.
 */
#include "Items/Pools/MultyFactoryProduct.h"

REGISTER_COMPONENT(BaseFactoryProduct<MultyFactoryProduct>, Component);
REGISTER_COMPONENT(MultyFactoryProduct, BaseFactoryProduct<MultyFactoryProduct>);

void MultyFactoryProduct::Describe(Fields<MultyFactoryProduct>& fields) {
    // The index decides which pool a returned product goes into.
    fields.Hidden("_index", &MultyFactoryProduct::_index);
}
