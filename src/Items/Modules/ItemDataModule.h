#pragma once

#include "Engine/Core/Fields.h"
#include "Items/ItemModule.h"

/// An item module that holds one designer value about its good. The module deriving from an instance registers
/// that instance in its own source file.
template <class T>
class ItemDataModule : public ItemModule {
public:
    static void Describe(Fields<ItemDataModule<T>>& fields) { fields.Add("_data", &ItemDataModule<T>::_data); }

    const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }

protected:
    T _data{};
};
