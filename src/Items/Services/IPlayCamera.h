#pragma once

class Camera;
class Collider;

/// What goods need of the game's play camera controller: the camera that draws the play view, through which pointer
/// positions are cast into the world. The controller is a component of the loaded scenes that implements this.
class IPlayCamera {
public:
    virtual ~IPlayCamera() = default;

    /// The engine camera of the play view; nullptr while it has none.
    virtual Camera* GetCamera() const = 0;
    /// Puts the collider's object 10 units ahead of the camera, turned as the camera is, so that it fills the screen.
    virtual void SetUpColliderAsFullscreenDrag(Collider& trigger) = 0;

    /// The controller of the loaded scenes, or nullptr.
    static IPlayCamera* Instance();
};
