#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Ui/Graphics/UiTexture.h"

/// Shows what a camera of 3D goods sees, drawn into a square texture and cropped to the view's rectangle without
/// stretching. The texture exists only while the view is enabled.
class Ui3dItemsView : public UiTexture {
public:
    static void Describe(Fields<Ui3dItemsView>& fields);

    /// Multisampling of the view's texture; the device offers 1 or 4.
    static constexpr int TextureSamples = 4;
    static constexpr float ScaleTolerance = 1e-10f; ///< squared change of world scale that refits the view

    TargetTexture* RenderTexture() const { return _renderTexture.Get(); }
    void OnRectChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Fits the camera's view and the part of the texture shown to the rectangle's size in the world.
    void UpdateViewRect();
    void ReleaseTexture();

    Ref<Camera> _camera;
    int _textureSize = 1024; ///< pixels each way
    float _cameraScale = 1; ///< factor on the camera's orthographic size
    Ref<TargetTexture> _renderTexture;
    Vector3 _lastLossyScale{0};
};
