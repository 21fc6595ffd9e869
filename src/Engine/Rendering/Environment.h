#pragma once

#include "Engine/Math/Vector.h"

/// The light that is everywhere and the air of the scene, shared by every camera. Colours are RGB 0..1 in gamma
/// space.
struct Environment {
    Vector3 skyColor{0.84f, 0.89f, 1.0f}; ///< ambient light on faces turned up
    Vector3 groundColor{0.80f, 0.70f, 0.62f}; ///< ambient light on faces turned down
    float ambientIntensity = 0.5f;
    bool fog = false;
    Vector3 fogColor{0.85f, 0.90f, 1.0f};
    float fogStart = 20.0f; ///< world units from the camera
    float fogEnd = 80.0f;

    /// The run's environment; scenes set it when they load.
    static Environment& Current();
};
