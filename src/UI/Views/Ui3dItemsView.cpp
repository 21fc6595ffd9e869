/*
 * Enabling creates the texture and gives it to both the camera, as its target, and this graphic,
 * as its picture; disabling takes it from both and releases it. UpdateViewRect keeps the camera's
 * size and the visible crop in step, and runs on enabling, on rectangle changes and when OnUpdate
 * notices a new world scale.
 */
#include "UI/Views/Ui3dItemsView.h"

#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

REGISTER_COMPONENT(Ui3dItemsView, UiTexture);

void Ui3dItemsView::Describe(Fields<Ui3dItemsView>& fields) {
    fields.Add("_camera", &Ui3dItemsView::_camera);
    fields.Add("_textureSize", &Ui3dItemsView::_textureSize);
    fields.Add("_cameraScale", &Ui3dItemsView::_cameraScale);
}

void Ui3dItemsView::OnEnable() {
    UiTexture::OnEnable();
    UpdateViewRect();
    if (_renderTexture)
        return;
    // A size of zero or less still gives a texture of one pixel.
    const int size = std::max(_textureSize, 1);
    TargetTexture& texture = Assets::Create<TargetTexture>(size, size, TextureSamples, Owner().Name() + " view");
    _renderTexture = &texture;
    if (Camera* camera = _camera.Get()) {
        camera->SetTarget(&texture);
        camera->Owner().SetActive(true);
    }
    SetTexture(&texture);
}

void Ui3dItemsView::OnDisable() {
    // Both users let go of the texture before it is released, so neither is left pointing at it.
    SetTexture(nullptr);
    if (Camera* camera = _camera.Get()) {
        camera->SetTarget(nullptr);
        camera->Owner().SetActive(false);
    }
    ReleaseTexture();
    UiTexture::OnDisable();
}

void Ui3dItemsView::OnDestroy() {
    ReleaseTexture();
}

void Ui3dItemsView::ReleaseTexture() {
    if (TargetTexture* texture = _renderTexture.Get())
        Assets::Release(*texture);
    _renderTexture = nullptr;
}

void Ui3dItemsView::OnUpdate() {
    // World scale also changes when a parent is scaled, so it is compared every frame. The
    // tolerance is on the squared length: 1e-10 means a change of 1e-5.
    const Vector3 scale = GetTransform().LossyScale();
    const Vector3 change = scale - _lastLossyScale;
    if (glm::dot(change, change) >= ScaleTolerance) {
        _lastLossyScale = scale;
        UpdateViewRect();
    }
}

void Ui3dItemsView::OnRectChanged() {
    UiTexture::OnRectChanged();
    UpdateViewRect();
}

void Ui3dItemsView::UpdateViewRect() {
    if (!GetCanvas())
        return;
    const Vector3 scale = GetTransform().LossyScale();
    const Vector2 size = Frame().Size();
    const float w = std::abs(size.x * scale.x);
    const float h = std::abs(size.y * scale.y);
    const float m = std::max(w, h);
    // An empty rectangle would divide by zero below; the previous fit stays.
    if (m <= 0)
        return;
    if (Camera* camera = _camera.Get())
        camera->SetOrthographicSize(m * 0.5f * _cameraScale);
    // The longer side fills the texture and the shorter is cropped about the middle: 200 by 100 in
    // the world gives m = 200 and the source rectangle (0, 0.25, 1, 0.5).
    SetSourceRect(Rect{(1 - w / m) / 2, (1 - h / m) / 2, w / m, h / m});
}
