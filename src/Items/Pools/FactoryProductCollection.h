#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

#include <algorithm>
#include <vector>

/// The products of type T handed out and not yet returned, as far as they were added here.
template <class T>
class FactoryProductCollection : public Object {
public:
    /// Listens to the product's return and lists it.
    void Add(T& product) {
        product.ReturnedToFactory.Add(this, &FactoryProductCollection::OnProductReturned);
        _products.push_back(&product);
    }
    /// Stops listening and unlists it.
    void Remove(T& product) {
        product.ReturnedToFactory.Remove(this, &FactoryProductCollection::OnProductReturned);
        std::erase_if(_products, [&](const Ref<T>& listed) { return listed.Get() == &product; });
    }
    const std::vector<Ref<T>>& Products() const { return _products; }

private:
    void OnProductReturned(T& product) { Remove(product); }

    std::vector<Ref<T>> _products;
};
