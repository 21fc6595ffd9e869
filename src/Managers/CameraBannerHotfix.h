#pragma once

#include "Engine/Rendering/Camera.h"

/// Moves an anchor camera back and down while the banner advert takes the bottom of the screen, so that the play
/// area stays in view above it, and returns it when the banner goes.
class CameraBannerHotfix : public Component {
public:
    static void Describe(Fields<CameraBannerHotfix>& fields);

    /// Follows the settings' banner switch: shifts the camera once when it turned on, back once when it turned off.
    /// The caller lets the game camera take the moved anchor again.
    void FixCamera();
    bool IsFixed() const { return _isFixed; }

protected:
    void OnCreate() override;

private:
    Ref<Camera> _camera;
    float _shiftForward = -1.2f; ///< world units along the camera's forward direction
    float _shiftUp = -0.3f; ///< world units along the camera's up direction
    bool _isFixed = false;
};
