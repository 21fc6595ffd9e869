#pragma once

#include "Engine/Math/Vector.h"

/// How the 3D copy of a good sits inside a button: its local position (pixels, in front of the interface plane)
/// and a uniform scale on the template's icon pose.
struct UIMapping {
    float Scale = 1;
    Vector2 Position{0, 0};
};
