/*
 * Pulses a number with a looping tween and copies it into the good's materials. OnStart gathers
 * the materials, Highlight starts or stops the tween, and OnLateUpdate writes the value while the
 * tween is active. The tween itself never touches a material.
 */
#include "Items/Modules/HighlightModule.h"

#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Item.h"

REGISTER_COMPONENT(HighlightModule, ItemModule);

const std::string HighlightModule::LerpValue = "_LerpValue";
const std::string HighlightModule::ColorLerpKeyword = "SF_COLOR_LERP";

void HighlightModule::OnStart() {
    Drawable* renderer = GetComponent<Drawable>();
    if (!renderer)
        return;
    _materials.clear();
    // Per-renderer copies keep the pulse from showing on other goods that share the material.
    for (size_t i = 0; i < renderer->SharedMaterials().size(); ++i)
        if (Material* own = renderer->GetMaterial(i)) {
            own->EnableKeyword(ColorLerpKeyword);
            _materials.emplace_back(own);
        }
}

void HighlightModule::OnLateUpdate() {
    if (IsHighlighted())
        WriteValue();
}

void HighlightModule::OnDestroy() {
    // The tween's callbacks hold a bare pointer to this module and loop without end, so they must
    // stop before it goes.
    _highlightSequence.Kill();
    ItemModule::OnDestroy();
}

void HighlightModule::Highlight(bool value) {
    const Item* item = GetItem();
    if (item && item->IsLockedVisuals())
        return;
    if (value) {
        // Starting again would throw the running pulse back to its beginning.
        if (IsHighlighted())
            return;
        auto get = [this] { return _highlightValue; };
        auto set = [this](float v) { _highlightValue = v; };
        _highlightSequence =
            Sequence::Create()
                .Append(Tweens::To(this, get, set, MaxHighlightValue, HighlightCycleTime).SetEase(Ease::OutQuad))
                .Append(Tweens::To(this, get, set, 0.0f, HighlightCycleTime).SetEase(Ease::InQuad))
                .SetLoops(-1)
                .SetTarget(this);
        return;
    }
    if (!IsHighlighted())
        return;
    _highlightSequence.Kill();
    _highlightSequence = Sequence();
    _highlightValue = 0;
    // OnLateUpdate stops writing once the sequence is inactive, so without this last write the
    // tint would stay at its latest strength.
    WriteValue();
}

void HighlightModule::WriteValue() {
    for (const Ref<Material>& material : _materials)
        if (Material* live = material.Get())
            live->SetFloat(LerpValue, _highlightValue);
}
