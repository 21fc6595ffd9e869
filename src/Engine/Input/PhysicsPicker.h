#pragma once

#include "Engine/Input/Raycaster.h"
#include "Engine/Scene/Component.h"

#include <cstdint>

/// Finds the 3D colliders under a pointer for the pointer events, as the camera on its object sees them: the
/// nearest collider, triggers included, of the layers that both the camera and the picker see, up to the camera's
/// far plane. Picks only in the part of the screen the camera draws into, and only while the camera is enabled
/// and draws onto the screen.
class PhysicsPicker : public Component, public IRaycaster {
public:
    static void Describe(Fields<PhysicsPicker>& fields);

    /// Bit n set picks colliders on layer n.
    uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }

    std::optional<PointerHit> Raycast(Vector2 screenPoint) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t _layerMask = 0xFFFFFFFFu;
};
