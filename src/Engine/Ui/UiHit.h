#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

class Camera;
class Canvas;
class SceneObject;
class UiGraphic;

/// One interface graphic under a pointer, as the interface's raycast reports it. Hits on canvases lie in front of
/// every 3D hit of the same camera: the interface blocks the ray into the scene.
struct UiHit {
    Ref<UiGraphic> graphic;
    Ref<SceneObject> object; ///< the graphic's object, where pointer handlers are looked for first
    Ref<Canvas> canvas; ///< the root canvas
    Ref<Camera> camera; ///< the view the hit was found through (a template camera for overlay canvases)
    Vector3 worldPosition{0.0f};
    Vector3 worldNormal{0.0f, 0.0f, -1.0f}; ///< facing the camera
    float distance = 0.0f; ///< along the camera's ray
};
