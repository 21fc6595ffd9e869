#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Input/IDragRoom.h"

/// A table's room reduced to what the drag input reads: a camera and four fixed floor corners.
class TestRoom : public Component, public IDragRoom {
public:
    Camera* GetCamera() const override { return camera.Get(); }
    void CalculateBounds(bool force) override { ++calculations; }
    void ClearBounds() override { ++clears; }
    std::array<Vector3, 4> DragLimitCorners() const override { return limits; }

    Ref<Camera> camera;
    std::array<Vector3, 4> limits{};
    int calculations = 0;
    int clears = 0;
};
