#pragma once

#include "Engine/Math/Color.h"

/// The light that is everywhere and the air of the scene, shared by every camera. Colours are in gamma space; their
/// alpha is not used.
struct Environment {
    Color skyColor{0.84f, 0.89f, 1.0f, 1.0f}; ///< ambient light on faces turned up
    Color groundColor{0.80f, 0.70f, 0.62f, 1.0f}; ///< ambient light on faces turned down
    float ambientIntensity = 0.5f;
    bool fog = false;
    Color fogColor{0.85f, 0.90f, 1.0f, 1.0f};
    float fogStart = 20.0f; ///< world units from the camera
    float fogEnd = 80.0f;

    /// The run's environment; scenes set it when they load.
    static Environment& Current();
};
