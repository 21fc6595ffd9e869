#pragma once

#include "Engine/Scene/Component.h"

/// Clips the drawing and the touches of everything below its object to the object's rectangle, as the canvas
/// sees it (axis-aligned). Clips nest by intersection.
class UiClip : public Component {
public:
    static void Describe(Fields<UiClip>& fields);

protected:
    void OnCreate() override;
};
