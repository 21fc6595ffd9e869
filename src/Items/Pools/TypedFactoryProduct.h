#pragma once

#include "Items/Pools/BaseFactoryProduct.h"

/// A product that a typed factory tells apart from its other templates by a type index.
class TypedFactoryProduct : public BaseFactoryProduct<TypedFactoryProduct> {
public:
    static void Describe(Fields<TypedFactoryProduct>& fields);

    virtual int TypeIndex() const { return _typeIndex; }

private:
    int _typeIndex = 0;
};
