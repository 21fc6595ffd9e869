/*
 * Copies the game camera's vertical field of view to a camera on this object, once on creation and
 * then whenever FovChanged is raised.
 */
#include "Managers/GameCameraFovSync.h"

#include "Engine/Scene/SceneObject.h"
#include "Managers/GameCamera.h"

REGISTER_COMPONENT(GameCameraFovSync, Component);

void GameCameraFovSync::OnCreate() {
    Camera* own = GetComponent<Camera>();
    _camera = own ? own : &Owner().AddComponent<Camera>();
    GameCamera* game = GameCamera::Instance();
    if (!game)
        return;
    // FovChanged reports later fits alone, so the present value has to be fetched here.
    if (Camera* camera = game->GetCamera())
        ApplyFov(camera->FieldOfView());
    game->FovChanged.Add(this, &GameCameraFovSync::ApplyFov);
}

void GameCameraFovSync::OnDestroy() {
    if (GameCamera* game = GameCamera::Instance())
        game->FovChanged.Remove(this, &GameCameraFovSync::ApplyFov);
}

void GameCameraFovSync::ApplyFov(float fov) {
    _camera->SetFieldOfView(fov);
}
