#pragma once

#include "Engine/Rendering/Camera.h"
#include "Framework/Singletons/Singleton.h"

namespace ZorvTools {

/// The camera that draws every screen; its orthographic size makes a world unit one game-screen pixel.
class UiCamera : public Singleton<UiCamera> {
public:
    static void Describe(Fields<UiCamera>& fields);

    /// The camera component of this object.
    Ref<::Camera> GetCamera() const { return _camera; }

protected:
    /// Takes the object's camera, adding one when missing, and sizes it to half the game screen's height.
    void OnCreate() override;

private:
    Ref<::Camera> _camera;
};

} // namespace ZorvTools
