#pragma once

class SceneObject;

/// What a factory asks of the objects it hands out.
class IBaseFactoryProduct {
public:
    virtual ~IBaseFactoryProduct() = default;

    /// Announces that the product is done; the factory listening takes it back.
    virtual void Destroy() = 0;
    /// Announces that the product may be thrown away.
    virtual void Unload() = 0;
    virtual SceneObject& GetSceneObject() = 0;
};
