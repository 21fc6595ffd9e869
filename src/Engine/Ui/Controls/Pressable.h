#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

class UiGraphic;

/// What a pressable element is showing.
enum class PressState { Normal, Hovered, Pressed, Disabled };

/// The base of elements that a finger presses: it tracks hover and press and shows each state by tinting a graphic
/// (a state tint, leaving the graphic's own colour alone) and scaling the object, easing over unscaled time (so it
/// works at time scale 0). The scale is touched only while a press shows, so tweens of it work at rest. It answers only
/// while it and every group above it are interactable; subclasses still hear presses and releases when it does not.
class Pressable : public Component, public IPointerDown, public IPointerUp, public IPointerEnter, public IPointerExit {
public:
    static void Describe(Fields<Pressable>& fields);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// True when its own switch and every enabled group above it are interactable.
    bool Responds() const;
    PressState State() const;

    /// The graphic tinted by state; by default the first graphic on the object.
    Ref<UiGraphic> TintTarget() const;
    void SetTintTarget(Ref<UiGraphic> graphic) { _tintTarget = graphic; }
    /// Tints multiplied into the target's colour in each state.
    void SetTints(Color normal, Color hovered, Color pressed, Color disabled);
    /// The object's scale while pressed, as a factor of its scale at rest; 1 keeps it.
    void SetPressedScale(float scale) { _pressedScale = scale; }
    /// Seconds of unscaled time to ease from one state's look to the next; 0 is at once.
    void SetFadeSeconds(float seconds) { _fadeSeconds = seconds; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Called for every press and release, interactable or not.
    virtual void OnPress(PointerEvent& event) {}
    virtual void OnRelease(PointerEvent& event) {}

private:
    Color TintFor(PressState state) const;
    void ShowState(bool instantly);

    bool _interactable = true;
    Ref<UiGraphic> _tintTarget;
    Color _normalTint = Color::White;
    Color _hoveredTint{0.96f, 0.96f, 0.96f, 1.0f};
    Color _pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    Color _disabledTint{0.75f, 0.75f, 0.75f, 0.6f};
    float _pressedScale = 0.94f;
    float _fadeSeconds = 0.08f;
    bool _pressed = false;
    bool _hovered = false;
    Color _shownTint = Color::White;
    float _shownScale = 1.0f;
    Vector3 _restScale{1.0f};
};
