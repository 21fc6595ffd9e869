#pragma once

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Tween/Ease.h"

/// The glowing backdrop with drifting sparkles that fades in behind a VIP offer.
class VipBackground : public Component {
public:
    static void Describe(Fields<VipBackground>& fields);

    /// 0..1; writing clamps.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);

    /// Fades in over duration seconds after delay seconds; nothing when already showing.
    void Show(float duration, float delay = 0);
    /// Fades out over duration seconds after delay seconds; nothing when not showing.
    void Hide(float duration, float delay = 0);
    void HideImmediate();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartFade(float to, float duration, float delay, Ease ease);

    Ref<MeshDrawer> _meshRenderer;
    Ref<ParticleSystem> _particleSystem;
    Ref<Material> _material;
    float _opacity = 1;
    bool _shouldVisible = false;
};
