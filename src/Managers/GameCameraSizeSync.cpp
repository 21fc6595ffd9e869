/*
 * Passes the game camera's orthographic size on to a camera on this object, at start and on each
 * OrthographicSizeChanged; with _useSelfSize the event merely triggers a refit of the camera's own
 * starting size.
 */
#include "Managers/GameCameraSizeSync.h"

#include "Engine/Scene/SceneObject.h"
#include "Managers/GameCamera.h"

REGISTER_COMPONENT(GameCameraSizeSync, Component);

void GameCameraSizeSync::Describe(Fields<GameCameraSizeSync>& fields) {
    fields.Add("_useSelfSize", &GameCameraSizeSync::_useSelfSize);
}

void GameCameraSizeSync::OnCreate() {
    Camera* own = GetComponent<Camera>();
    _camera = own ? own : &Owner().AddComponent<Camera>();
}

void GameCameraSizeSync::OnStart() {
    // Read before the first ApplySize, which overwrites it; a later read would take an already
    // fitted size and fit it again.
    _selfSize = _camera->OrthographicSize();
    GameCamera* game = GameCamera::Instance();
    if (!game)
        return;
    if (Camera* camera = game->GetCamera())
        ApplySize(camera->OrthographicSize());
    game->OrthographicSizeChanged.Add(this, &GameCameraSizeSync::ApplySize);
}

void GameCameraSizeSync::OnDestroy() {
    if (GameCamera* game = GameCamera::Instance())
        game->OrthographicSizeChanged.Remove(this, &GameCameraSizeSync::ApplySize);
}

void GameCameraSizeSync::ApplySize(float size) {
    if (_useSelfSize)
        if (GameCamera* game = GameCamera::Instance())
            size = game->CalculateOrthographicSize(_selfSize);
    _camera->SetOrthographicSize(size);
}
