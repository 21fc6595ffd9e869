#pragma once

#include "Engine/Scene/Component.h"
#include "Items/Pools/IBaseFactory.h"

#include <vector>

/// Takes back or throws away the products of every factory on its own object at once.
class FactoryManager : public Component {
public:
    /// The manager of the loaded scenes, kept while it lives; nullptr when there is none.
    static FactoryManager* Instance();

    /// The same call on every factory of the object, in component order.
    void ReturnAllProducts();
    void UnloadInactiveProducts();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<Component>> _factories;
};
