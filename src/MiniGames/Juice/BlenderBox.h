#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Items/Boxes/TargetBox.h"

class AudioSource;
class Collider;
class Item;
class MeshDrawer;
class Transform;

namespace ZorvTools {
class Vfx;
}

/// The blender: first it catches the order's fruits like any box; once they are in, its button runs a motor that
/// speeds up while held and runs down when let go, and while it turns the fruits swirl and shrink and the juice
/// rises. The juice is done when the motor has stopped with the jar at least WinZone full; holding on at a full
/// jar for OverloadTime stops the motor.
class BlenderBox : public TargetBox {
public:
    /// Seconds at a full jar before the motor is stopped.
    static constexpr float OverloadTime = 0.5f;
    /// Seconds between a failure and the box's target-failed event.
    static constexpr float DelayBeforeFail = 1.2f;
    /// The smallest scale of a blended fruit, as a share of its scale when blending began.
    static constexpr float MinItemsScaleFactor = 0.5f;
    /// The fill at or above which a stopped motor finishes the juice.
    static constexpr float WinZone = 0.7f;
    /// The fill from which the jar shakes harder.
    static constexpr float FailZone = 0.95f;

    /// Material values of the juice and of the blades' film.
    static constexpr const char* MainTexture = "_MainTex";
    static constexpr const char* FillAmount = "_FillAmount";
    static constexpr const char* MainColor = "_MainColor";
    static constexpr const char* BottomPosition = "_BottomPos";

    static void Describe(Fields<BlenderBox>& fields);

    /// Raised by Fail.
    Event<> Failed;

    UiOptions TargetsUiOptions() const override { return UiOptions(65537); }

    using TargetBox::InitWith;
    /// New fruits to catch; the jar is emptied, its juice hidden and its trigger switched back on.
    void InitWith(std::vector<Ref<Item>> items) override;

    /// From the caught fruit to the jar's mouth, where the catch trigger sits, so that it falls in rather than being
    /// pulled at the housing; to the box itself without a trigger.
    Vector3 GetSuckingVector() override;

    /// Speeds the motor up; nothing once the juice is done.
    void TurnOn();
    /// Lets the motor run down.
    void TurnOff();
    /// Turns from catching to blending: the trigger goes off, the button comes alive, the juice shows in the
    /// fruits' mean colour and the fruits grow heavy.
    void PrepareForBlending();
    /// Spoils the juice: the motor stops, the display shows a bad result and the order is restarted after
    /// DelayBeforeFail seconds.
    void Fail();
    /// Silences the motor.
    void StopEffects();

    Color GetColor() const { return _color; }
    /// Colours the juice and both effects.
    void SetColor(Color color);
    /// 0..1.
    float JuiceMakingProgress() const { return _juiceMakingProgress; }
    /// Clamped to 0..1; raises the floor under the fruits and shrinks them over the first half.
    void SetJuiceMakingProgress(float progress);

    /// The motor's speed, 0..1.
    float NormalizedSpeed() const { return _normalizedSpeed; }
    /// Per second: positive while held, negative while running down, 0 at rest.
    float CurrentNormalizedAcceleration() const { return _currentNormalizedAcceleration; }
    /// Fill gained per second at full speed.
    float JuiceMakingSpeed() const { return _juiceMakingSpeed; }
    bool IsItemsCollected() const { return _isItemsCollected; }
    bool IsCompleted() const { return _isCompleted; }
    Item* Button() const { return _button.Get(); }
    /// The catch trigger, placed over the jar's mouth.
    Collider* Trigger() const { return _trigger.Get(); }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetMaterialVector(MeshDrawer* renderer, const char* name, Vector4 value);
    void SetMaterialFloat(MeshDrawer* renderer, const char* name, float value);
    Routine FailLater();

    Ref<Item> _button;
    Ref<MeshDrawer> _juiceRenderer;
    Ref<MeshDrawer> _blenderFanRenderer;
    Ref<Collider> _trigger;
    Ref<Transform> _bowlTransform;
    float _normalShakeRotation = 1;
    float _bigShakeRotation = 2.5f;
    float _shakeFrequency = 1;
    float _normalizedAcceleration = 5;
    float _juiceMakingSpeed = 0.005f;
    float _juiceAngularSpeed = 1;
    float _maxBottomColliderHeight = 0.71f;
    Ref<Transform> _bottomCollider;
    float _rotateItemsForce = 300;
    Ref<ZorvTools::Vfx> _blendVfx;
    Ref<ZorvTools::Vfx> _failVfx;
    Ref<AudioSource> _audio;

    bool _isItemsCollected = false;
    Color _color = Color::White;
    float _juiceMakingProgress = 0;
    Vector2 _juiceTextureOffset{0};
    float _initItemsScale = 1;
    float _minItemsScale = 0.5f;
    float _normalizedSpeed = 0;
    float _currentNormalizedAcceleration = 0;
    float _shakeTime = 0;
    float _overloadTime = OverloadTime;
    bool _isCompleted = false;
};
