#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Ui/Graphics/UiTexture.h"

#include <memory>

/// A gift drawn by its own camera into a square texture and shown in the interface, coloured from the bottom up to
/// its progress and tinted with the inactive fill colour above it; it can blink with an overlay colour. The texture
/// exists only while the view is enabled.
class Ui3dGiftView : public UiTexture {
public:
    /// Multisampling of the view's texture.
    static constexpr int TextureSamples = 2;

    static void Describe(Fields<Ui3dGiftView>& fields);

    Transform* HolderTransform() const { return _holder.Get(); }
    /// The model; the holder's first child when the designer leaves it empty.
    Transform* GiftObjectTransform() const;
    /// Fill level at progress 1, as a share of the view's height from its bottom.
    float TopBound() const { return _topBound; }
    void SetTopBound(float bound);
    /// Fill level at progress 0.
    float BottomBound() const { return _bottomBound; }
    void SetBottomBound(float bound);
    /// 0..1; writing clamps.
    float Progress() const { return _progress; }
    /// Where the colour ends, as a share of the view's height from its bottom: the progress between the bounds.
    float FillLevel() const;
    void SetProgress(float progress);
    /// 0..1 strength of the blink overlay.
    float OverlayIntensity() const { return _overlayIntensity; }
    void SetOverlayIntensity(float intensity);
    /// Height of the camera's view in interface units.
    float CameraSize() const { return _cameraSize; }
    void SetCameraSize(float size);

    /// The view's own material with the fill and overlay values, made on first need; nullptr without a material.
    Material* RenderMaterial();
    TargetTexture* RenderTexture() const { return _renderTexture.Get(); }

protected:
    /// The picture in two parts, cut at the fill level: as drawn below it, tinted with the inactive colour above.
    void BuildMesh(UiMesh& mesh) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MaterialChanged();
    void ReleaseTexture();

    Ref<Camera> _camera;
    Ref<Transform> _holder;
    Ref<Transform> _giftObject;
    int _textureSize = 512; ///< pixels each way
    float _cameraSize = 512;
    float _topBound = 1;
    float _bottomBound = 0;
    Color _inactiveFillColor{0, 0, 0, 1};
    float _progress = 1;
    Color _overlayColor{1, 1, 1, 1};
    float _overlayIntensity = 0;

    Ref<TargetTexture> _renderTexture;
    Ref<Material> _materialSource;
    std::unique_ptr<Material> _material;
};
