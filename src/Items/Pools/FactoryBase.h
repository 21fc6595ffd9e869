#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Items/Pools/FactoryPoolType.h"
#include "Items/Pools/IBaseFactory.h"
#include "Items/Pools/IBaseFactoryProduct.h"

#include <algorithm>
#include <vector>

/// A scene singleton that makes short-lived objects from templates and keeps the returned ones for reuse. It
/// listens to each product from the moment it hands it out. T is the deriving factory type.
template <class T>
class FactoryBase : public Component, public IBaseFactory {
public:
    static void Describe(Fields<FactoryBase<T>>& fields) { fields.Add("_pullType", &FactoryBase<T>::_pullType); }

    /// The factory of the loaded scenes, kept while it lives; nullptr when there is none.
    static T* Instance() {
        static RunStatic<Ref<T>> instance;
        if (T* live = instance->Get())
            return live;
        if (!World::Exists())
            return nullptr;
        T* found = World::Current().FindFirst<T>();
        *instance = found;
        return found;
    }

    /// Returned products are destroyed rather than kept.
    bool DontUsePool() const { return _pullType == FactoryPoolType::Disabled; }
    FactoryPoolType PoolType() const { return _pullType; }

    /// Calls Destroy on every product handed out, from the last to the first.
    void ReturnAllProducts() override {
        for (size_t i = _activeProducts.size(); i > 0; --i)
            if (i <= _activeProducts.size())
                if (IBaseFactoryProduct* product = Live(_activeProducts[i - 1]))
                    product->Destroy();
    }
    /// Calls Unload on every product listed for unloading, from the last to the first.
    void UnloadInactiveProducts() override {
        for (size_t i = _productsToUnload.size(); i > 0; --i)
            if (i <= _productsToUnload.size())
                if (IBaseFactoryProduct* product = Live(_productsToUnload[i - 1]))
                    product->Unload();
    }

    /// Handed out and not returned.
    size_t ActiveProductCount() const { return _activeProducts.size(); }
    /// Returned and waiting to be thrown away.
    size_t ProductsToUnloadCount() const { return _productsToUnload.size(); }

protected:
    void AddProduct(Component& product) {
        _activeProducts.push_back(&product);
        if (_pullType == FactoryPoolType::Unloadable)
            Erase(_productsToUnload, product);
    }
    void RemoveProduct(Component& product) {
        Erase(_activeProducts, product);
        if (_pullType == FactoryPoolType::Unloadable)
            _productsToUnload.push_back(&product);
    }
    void UnloadProduct(Component& product) {
        Erase(_activeProducts, product);
        Erase(_productsToUnload, product);
        DestroyProduct(product);
    }
    /// A new copy of the template under parent.
    template <class P>
    P& CreateProduct(const P& original, Transform& parent) {
        ClonePlacement placement;
        placement.parent = &parent;
        return World::Current().Clone(original, placement);
    }
    void DestroyProduct(Component& product) { ::Destroy(product.Owner()); }

    static void Erase(std::vector<Ref<Component>>& list, const Component& product) {
        auto found = std::ranges::find(list, &product, [](const Ref<Component>& ref) { return ref.Get(); });
        if (found != list.end())
            list.erase(found);
    }

private:
    static IBaseFactoryProduct* Live(const Ref<Component>& product) {
        return dynamic_cast<IBaseFactoryProduct*>(product.Get());
    }

    FactoryPoolType _pullType = FactoryPoolType::Default;
    std::vector<Ref<Component>> _activeProducts;
    std::vector<Ref<Component>> _productsToUnload;
};
