#pragma once

#include "Items/Pools/BaseFactoryProduct.h"

/// A product of a factory that picks a random template; it remembers which one it was made from.
class MultyFactoryProduct : public BaseFactoryProduct<MultyFactoryProduct> {
public:
    static void Describe(Fields<MultyFactoryProduct>& fields);

    /// The factory's template index.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

private:
    int _index = 0;
};
