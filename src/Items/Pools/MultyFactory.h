#pragma once

#include "Engine/Math/Random.h"
#include "Items/Pools/FactoryBase.h"
#include "Items/Pools/MultyFactoryProduct.h"

#include <chrono>
#include <map>

/// A factory that makes a product of a template picked at random, drawing from a generator of its own. Register
/// FactoryBase<TFactory>, MultyFactory<TFactory, TProduct> and TFactory in TFactory's source file, through a type
/// alias for the two-argument names.
template <class TFactory, class TProduct>
class MultyFactory : public FactoryBase<TFactory> {
public:
    static_assert(std::is_base_of_v<MultyFactoryProduct, TProduct>, "a multiple factory hands out its own products");

    static void Describe(Fields<MultyFactory<TFactory, TProduct>>& fields) {
        fields.Add("_productTemplates", &MultyFactory<TFactory, TProduct>::_productTemplates);
    }

    MultyFactory() : random(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())) {}

    /// The products kept for one template index.
    size_t PooledCount(int index) const {
        auto found = pool.find(index);
        return found == pool.end() ? 0 : found->second.size();
    }

    /// A product of a random template, always under this factory: a kept one, else a new copy. nullptr without
    /// templates.
    TProduct* Create() {
        if (_productTemplates.empty())
            return nullptr;
        const int index = random.Range(0, int(_productTemplates.size()));
        MultyFactoryProduct* product = nullptr;
        if (!this->DontUsePool()) {
            auto& kept = pool[index];
            std::erase_if(kept, [](const Ref<MultyFactoryProduct>& pooled) { return !pooled; });
            if (!kept.empty()) {
                product = kept.front().Get();
                kept.erase(kept.begin());
                product->Owner().SetActive(true);
            }
        }
        if (!product) {
            product = &this->CreateProduct(*_productTemplates[size_t(index)], this->GetTransform());
            product->SetIndex(index);
            product->Unloaded.Add(this, &MultyFactory::OnProductUnloaded);
        }
        product->ReturnedToFactory.Add(this, &MultyFactory::OnProductReturned);
        this->AddProduct(*product);
        return dynamic_cast<TProduct*>(product);
    }

private:
    void OnProductReturned(MultyFactoryProduct& product) {
        this->RemoveProduct(product);
        if (this->DontUsePool()) {
            this->DestroyProduct(product);
            return;
        }
        product.ReturnedToFactory.Remove(this, &MultyFactory::OnProductReturned);
        product.Owner().SetActive(false);
        pool[product.Index()].push_back(&product);
    }
    void OnProductUnloaded(MultyFactoryProduct& product) {
        auto found = pool.find(product.Index());
        if (found != pool.end())
            std::erase_if(found->second,
                          [&](const Ref<MultyFactoryProduct>& pooled) { return pooled.Get() == &product; });
        product.Unloaded.Remove(this, &MultyFactory::OnProductUnloaded);
        this->UnloadProduct(product);
    }

    std::vector<Ref<MultyFactoryProduct>> _productTemplates;
    std::map<int, std::vector<Ref<MultyFactoryProduct>>> pool;
    Random random;
};
