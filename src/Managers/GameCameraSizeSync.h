#pragma once

#include "Engine/Rendering/Camera.h"

/// Keeps the orthographic size of the camera on its object following the game camera's: the same size, or with
/// _useSelfSize its own starting size fitted to the screen the way the game camera fits its own.
class GameCameraSizeSync : public Component {
public:
    static void Describe(Fields<GameCameraSizeSync>& fields);

    /// With _useSelfSize the given size is ignored.
    void ApplySize(float size);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool _useSelfSize = false;
    Ref<Camera> _camera;
    float _selfSize = 0;
};
