/*
 * Renders a model with a dedicated camera into a texture and draws that texture as an interface
 * picture, cut at a fill level. The fill setters store a value and go through MaterialChanged,
 * which refreshes the private material if there is one and marks the graphic for redrawing.
 * Enabling creates the texture and wakes the camera; disabling undoes both and drops the material.
 */
#include "UI/Gifts/Ui3dGiftView.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

REGISTER_COMPONENT(Ui3dGiftView, UiTexture);

void Ui3dGiftView::Describe(Fields<Ui3dGiftView>& fields) {
    fields.Add("_camera", &Ui3dGiftView::_camera);
    fields.Add("_holder", &Ui3dGiftView::_holder);
    fields.Add("_giftObject", &Ui3dGiftView::_giftObject);
    fields.Add("_textureSize", &Ui3dGiftView::_textureSize);
    fields.Add("_cameraSize", &Ui3dGiftView::_cameraSize);
    fields.Add("_topBound", &Ui3dGiftView::_topBound);
    fields.Add("_bottomBound", &Ui3dGiftView::_bottomBound);
    fields.Add("_inactiveFillColor", &Ui3dGiftView::_inactiveFillColor);
    fields.Add("_progress", &Ui3dGiftView::_progress);
    fields.Add("_overlayColor", &Ui3dGiftView::_overlayColor);
    fields.Add("_overlayIntensity", &Ui3dGiftView::_overlayIntensity);
}

Transform* Ui3dGiftView::GiftObjectTransform() const {
    if (Transform* gift = _giftObject.Get())
        return gift;
    Transform* holder = _holder.Get();
    return holder && holder->ChildCount() > 0 ? &holder->Child(0) : nullptr;
}

void Ui3dGiftView::SetTopBound(float bound) {
    _topBound = bound;
    MaterialChanged();
}

void Ui3dGiftView::SetBottomBound(float bound) {
    _bottomBound = bound;
    MaterialChanged();
}

void Ui3dGiftView::SetProgress(float progress) {
    _progress = Clamp(progress, 0.0f, 1.0f);
    MaterialChanged();
}

void Ui3dGiftView::SetOverlayIntensity(float intensity) {
    _overlayIntensity = intensity;
    MaterialChanged();
}

void Ui3dGiftView::SetCameraSize(float size) {
    _cameraSize = size;
    MaterialChanged();
}

float Ui3dGiftView::FillLevel() const {
    // With bounds 0.2 and 0.8, progress 0.25 gives 0.2 + 0.6 * 0.25 = 0.35. The clamp covers
    // bounds set outside 0..1, which the setters accept.
    return Clamp(_bottomBound + (_topBound - _bottomBound) * _progress, 0.0f, 1.0f);
}

void Ui3dGiftView::BuildMesh(UiMesh& mesh) {
    const Rect rect = Frame().GetRect();
    const Rect uvs = SourceRect();
    const float fill = FillLevel();
    // Rectangle and texture coordinates are cut at the same share, so the picture isn't stretched.
    // At height 200 and fill 0.35 the lower part is 70 high and the tinted one 130; a part without
    // height is left out.
    const float height = rect.height * fill;
    const float v = uvs.height * fill;
    if (fill > 0)
        mesh.AddRect({rect.x, rect.y, rect.width, height}, {uvs.x, uvs.y, uvs.width, v}, Color::White);
    if (fill < 1)
        mesh.AddRect({rect.x, rect.y + height, rect.width, rect.height - height},
                     {uvs.x, uvs.y + v, uvs.width, uvs.height - v}, _inactiveFillColor);
}

Material* Ui3dGiftView::RenderMaterial() {
    Material* source = GetMaterial().Get();
    if (!source)
        return nullptr;
    // The values go into a copy, so other users of the source material keep theirs. The copy is
    // remade when the source changes, which ends the life of a pointer returned earlier.
    if (!_material || _materialSource.Get() != source) {
        _material = source->Copy();
        _materialSource = source;
    }
    _material->SetColor("_InactiveFillColor", _inactiveFillColor);
    _material->SetFloat("_FillProgress", FillLevel());
    _material->SetColor("OverlayColor", _overlayColor);
    _material->SetFloat("_OverlayIntensity", _overlayIntensity);
    return _material.get();
}

void Ui3dGiftView::MaterialChanged() {
    // Without a copy there is nothing to refresh; RenderMaterial writes the current values when it
    // first makes one.
    if (_material)
        RenderMaterial();
    SetDirty();
}

void Ui3dGiftView::OnEnable() {
    UiTexture::OnEnable();
    if (!_renderTexture) {
        const int size = std::max(_textureSize, 1);
        _renderTexture = &Assets::Create<TargetTexture>(size, size, TextureSamples, Owner().Name() + " gift");
    }
    if (Camera* camera = _camera.Get()) {
        // The orthographic size is half the view's height, scaled to the world: 512 units at a
        // world scale of 0.01 give 2.56.
        camera->SetOrthographicSize(_cameraSize * 0.5f * camera->GetTransform().LossyScale().x);
        camera->SetTarget(_renderTexture);
        camera->Owner().SetActive(true);
    }
    SetTexture(_renderTexture);
}

void Ui3dGiftView::OnDisable() {
    // The picture and the camera let go of the texture before it is released, so neither is left
    // pointing at it.
    SetTexture(nullptr);
    if (Camera* camera = _camera.Get()) {
        camera->SetTarget(nullptr);
        camera->Owner().SetActive(false);
    }
    ReleaseTexture();
    _material.reset();
    UiTexture::OnDisable();
}

void Ui3dGiftView::OnDestroy() {
    ReleaseTexture();
}

void Ui3dGiftView::ReleaseTexture() {
    if (TargetTexture* texture = _renderTexture.Get())
        Assets::Release(*texture);
    // Clearing the reference lets OnDestroy call this again after OnDisable without a second
    // release, and makes the next OnEnable create a new texture.
    _renderTexture = nullptr;
}
