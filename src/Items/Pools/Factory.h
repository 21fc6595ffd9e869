/*
 * Hands out copies of one template and takes them back through the products' own events. Create
 * reuses the longest-kept product or clones the template, then listens for its return and lists it
 * as active. A return moves it from that list to the pool, switched off, or destroys it when
 * pooling is disabled. An unload drops it from the lists and destroys it.
 */
#pragma once

#include "Engine/Scene/Transform.h"
#include "Items/Pools/FactoryBase.h"
#include "Items/Pools/FactoryProduct.h"

/// A factory of one template. Register FactoryBase<TFactory>, Factory<TFactory, TProduct> and TFactory in
/// TFactory's source file, through a type alias for the two-argument names.
template <class TFactory, class TProduct>
class Factory : public FactoryBase<TFactory> {
public:
    static_assert(std::is_base_of_v<FactoryProduct, TProduct>, "a factory hands out factory products");

    static void Describe(Fields<Factory<TFactory, TProduct>>& fields) {
        fields.Add("_productTemplate", &Factory<TFactory, TProduct>::_productTemplate);
    }

    size_t PooledCount() const { return _pool.size(); }

    /// A kept product (which keeps its parent), else a new copy under parent or this factory.
    TProduct* Create(Transform* parent = nullptr) {
        Transform& under = parent ? *parent : this->GetTransform();
        FactoryProduct* product = nullptr;
        if (!this->DontUsePool()) {
            // Pooled products may have been destroyed elsewhere; dropping their empty references
            // first makes front() usable below.
            std::erase_if(_pool, [](const Ref<FactoryProduct>& pooled) { return !pooled; });
            if (!_pool.empty()) {
                product = _pool.front().Get();
                _pool.erase(_pool.begin());
                product->Owner().SetActive(true);
            }
        }
        if (!product) {
            product = &this->CreateProduct(*_productTemplate, under);
            // Added only to a new copy, because this subscription survives returns; adding it on
            // reuse would double it.
            product->Unloaded.Add(this, &Factory::OnProductUnloaded);
        }
        // Added on every handout, since OnProductReturned removes it.
        product->ReturnedToFactory.Add(this, &Factory::OnProductReturned);
        this->AddProduct(*product);
        // Gives nullptr when the template is not a TProduct.
        return dynamic_cast<TProduct*>(product);
    }

private:
    void OnProductReturned(FactoryProduct& product) {
        this->RemoveProduct(product);
        if (this->DontUsePool()) {
            this->DestroyProduct(product);
            return;
        }
        // Once pooled, a product that announces its return again is not heard, so it cannot enter
        // the pool twice.
        product.ReturnedToFactory.Remove(this, &Factory::OnProductReturned);
        product.Owner().SetActive(false);
        _pool.push_back(&product);
    }
    void OnProductUnloaded(FactoryProduct& product) {
        // Unlisted before it is destroyed, so Create cannot hand it out again.
        std::erase_if(_pool, [&](const Ref<FactoryProduct>& pooled) { return pooled.Get() == &product; });
        product.Unloaded.Remove(this, &Factory::OnProductUnloaded);
        this->UnloadProduct(product);
    }

    Ref<FactoryProduct> _productTemplate;
    std::vector<Ref<FactoryProduct>> _pool;
};
