#pragma once

#include "Engine/Scene/Component.h"

/// Fades and switches a whole subtree of the interface: alphas multiply down the tree, and so do the interactable
/// and touch switches. An element at alpha 0 is not drawn but still takes touches unless TakesTouches is off.
/// Meshes and particles below fade too: an opaque mesh is blended at alphas below 1, showing its nearest surface.
class UiGroup : public Component {
public:
    static void Describe(Fields<UiGroup>& fields);

    /// 0..1.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    /// Whether buttons, toggles and scroll views below answer.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether the graphics below can take touches at all.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }
    /// Starts afresh instead of multiplying with the groups above.
    bool IsIsolated() const { return _isolated; }
    void SetIsolated(bool ignores) { _isolated = ignores; }

    /// The product of the enabled groups' alphas on the object and above it.
    static float AlphaAt(const SceneObject& object);
    /// False when an enabled group on the object or above it is not interactable.
    static bool InteractableAt(const SceneObject& object);
    /// False when an enabled group on the object or above it takes no touches.
    static bool TakesTouchesAt(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _takesTouches = true;
    bool _isolated = false;
};
