#pragma once

#include "Items/ItemModule.h"

#include <utility>

/// An item module holding one designer value of a good, found by its concrete type through the good's registry.
template <class T>
class ItemDataModule : public ItemModule {
public:
    const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }

protected:
    T _data{};
};
