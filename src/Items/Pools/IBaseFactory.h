#pragma once

/// What every factory offers its manager.
class IBaseFactory {
public:
    virtual ~IBaseFactory() = default;

    /// Takes back every product handed out.
    virtual void ReturnAllProducts() = 0;
    /// Destroys the kept products that are listed to be thrown away.
    virtual void UnloadInactiveProducts() = 0;
};
