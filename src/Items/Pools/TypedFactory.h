#pragma once

#include "Engine/Scene/Transform.h"
#include "Items/Pools/FactoryBase.h"
#include "Items/Pools/TypedFactoryProduct.h"

/// A factory of several templates told apart by their type index. Register FactoryBase<TFactory>,
/// TypedFactory<TFactory, TProduct> and TFactory in TFactory's source file, through a type
/// alias for the two-argument names.
template <class TFactory, class TProduct>
class TypedFactory : public FactoryBase<TFactory> {
public:
    static_assert(std::is_base_of_v<TypedFactoryProduct, TProduct>, "a typed factory hands out typed products");

    static void Describe(Fields<TypedFactory<TFactory, TProduct>>& fields) {
        fields.Add("_productTemplates", &TypedFactory<TFactory, TProduct>::_productTemplates);
    }

    int ProductCount() const { return int(_productTemplates.size()); }
    size_t PooledCount() const { return _pool.size(); }

    /// A product of the first template with that type index: a kept one (which keeps its parent), else a new copy
    /// under parent or this factory. nullptr when no template has the index.
    TProduct* Create(int typeIndex, Transform* parent = nullptr) {
        auto original = std::ranges::find_if(_productTemplates, [typeIndex](const Ref<TypedFactoryProduct>& product) {
            return product && product->TypeIndex() == typeIndex;
        });
        if (original == _productTemplates.end())
            return nullptr;
        Transform& under = parent ? *parent : this->GetTransform();
        TypedFactoryProduct* product = nullptr;
        if (!this->DontUsePool())
            product = TakePooled(typeIndex);
        if (!product) {
            product = &this->CreateProduct(**original, under);
            // A product is listened to for unloading once, however often it is handed out again.
            product->Unloaded.Add(this, &TypedFactory::OnProductUnloaded);
        }
        product->ReturnedToFactory.Add(this, &TypedFactory::OnProductReturned);
        this->AddProduct(*product);
        return dynamic_cast<TProduct*>(product);
    }

private:
    TypedFactoryProduct* TakePooled(int typeIndex) {
        std::erase_if(_pool, [](const Ref<TypedFactoryProduct>& product) { return !product; });
        auto found = std::ranges::find_if(
            _pool, [typeIndex](const Ref<TypedFactoryProduct>& product) { return product->TypeIndex() == typeIndex; });
        if (found == _pool.end())
            return nullptr;
        TypedFactoryProduct* product = found->Get();
        _pool.erase(found);
        product->Owner().SetActive(true);
        return product;
    }
    void OnProductReturned(TypedFactoryProduct& product) {
        this->RemoveProduct(product);
        if (this->DontUsePool()) {
            this->DestroyProduct(product);
            return;
        }
        product.ReturnedToFactory.Remove(this, &TypedFactory::OnProductReturned);
        product.Owner().SetActive(false);
        _pool.push_back(&product);
    }
    void OnProductUnloaded(TypedFactoryProduct& product) {
        std::erase_if(_pool, [&](const Ref<TypedFactoryProduct>& pooled) { return pooled.Get() == &product; });
        product.Unloaded.Remove(this, &TypedFactory::OnProductUnloaded);
        this->UnloadProduct(product);
    }

    std::vector<Ref<TypedFactoryProduct>> _productTemplates;
    std::vector<Ref<TypedFactoryProduct>> _pool;
};
