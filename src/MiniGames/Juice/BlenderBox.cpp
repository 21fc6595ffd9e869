/*
 * Runs a blender in two phases. InitWith sets up catching, and PrepareForBlending switches to
 * blending and takes the fruits' scale and colour. From then on TurnOn and TurnOff set an
 * acceleration, which OnUpdate turns into motor speed, the speed into fill, and the fill into the
 * visible state through SetJuiceMakingProgress. Success is decided in OnUpdate when the speed has
 * fallen to zero, whereas Fail is called from outside and reports in two steps, at once and after
 * a delay.
 */
#include "MiniGames/Juice/BlenderBox.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Components/Vfx.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Items/Item.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "MiniGames/Juice/BlenderInteractionModule.h"
#include "UI/Announcers/Announcer.h"
#include "UI/Hud/QuillHudManager.h"

#include <cmath>

REGISTER_COMPONENT(BlenderBox, TargetBox);

namespace {
constexpr float CollectedFruitMass = 4;
constexpr float VibrationDelay = 0.1f;
constexpr float FullVolumeSpeed = 0.3f;
} // namespace

void BlenderBox::Describe(Fields<BlenderBox>& fields) {
    fields.Add("_button", &BlenderBox::_button);
    fields.Add("_juiceRenderer", &BlenderBox::_juiceRenderer);
    fields.Add("_blenderFanRenderer", &BlenderBox::_blenderFanRenderer);
    fields.Add("_trigger", &BlenderBox::_trigger);
    fields.Add("_bowlTransform", &BlenderBox::_bowlTransform);
    fields.Add("_normalShakeRotation", &BlenderBox::_normalShakeRotation);
    fields.Add("_bigShakeRotation", &BlenderBox::_bigShakeRotation);
    fields.Add("_shakeFrequency", &BlenderBox::_shakeFrequency);
    fields.Add("_normalizedAcceleration", &BlenderBox::_normalizedAcceleration);
    fields.Add("_juiceMakingSpeed", &BlenderBox::_juiceMakingSpeed);
    fields.Add("_juiceAngularSpeed", &BlenderBox::_juiceAngularSpeed);
    fields.Add("_maxBottomColliderHeight", &BlenderBox::_maxBottomColliderHeight);
    fields.Add("_bottomCollider", &BlenderBox::_bottomCollider);
    fields.Add("_rotateItemsForce", &BlenderBox::_rotateItemsForce);
    fields.Add("_blendVfx", &BlenderBox::_blendVfx);
    fields.Add("_failVfx", &BlenderBox::_failVfx);
    fields.Add("_audio", &BlenderBox::_audio);
}

// Puts back what blending changed, so that a new try starts at rest with an empty jar. The base
// takes the list by move, so items must not be read after that call.
void BlenderBox::InitWith(std::vector<Ref<Item>> items) {
    TargetBox::InitWith(std::move(items));
    // An empty jar also lowers the floor, and the next OnUpdate refills the overload timer because
    // the fill is below 1.
    SetJuiceMakingProgress(0);
    _isItemsCollected = false;
    _isCompleted = false;
    // A restarted order reuses the box: the button and motor of the last try must not carry over into catching.
    _normalizedSpeed = 0;
    _currentNormalizedAcceleration = 0;
    // The button stays off while fruits are being caught; PrepareForBlending switches it on again.
    if (Item* button = _button.Get())
        if (BlenderInteractionModule* module = button->TryGetModule<BlenderInteractionModule>())
            module->SetEnabled(false);
    StopEffects();
    // OnUpdate stops writing the tilt once the motor rests, so the bowl would otherwise keep its
    // last angle.
    if (Transform* bowl = _bowlTransform.Get())
        bowl->SetLocalRotation(Quat::Identity);
    if (MeshDrawer* juice = _juiceRenderer.Get())
        juice->Owner().SetActive(false);
    if (Collider* trigger = _trigger.Get())
        trigger->SetEnabled(true);
}

Vector3 BlenderBox::GetSuckingVector() {
    const Item* fruit = ProcessingItem.Get();
    const Collider* trigger = _trigger.Get();
    if (!fruit || !trigger)
        return TargetBox::GetSuckingVector();
    // Target minus fruit and not normalised, so the length is the distance still to go.
    return trigger->GetTransform().Position() - fruit->GetTransform().Position();
}

void BlenderBox::TurnOn() {
    if (_isCompleted)
        return;
    // Only the acceleration is set; OnUpdate builds up the speed. At the default of 5 per second
    // the motor goes from rest to full speed in 0.2 seconds.
    _currentNormalizedAcceleration = _normalizedAcceleration;
    if (ZorvTools::Vfx* vfx = _blendVfx.Get())
        vfx->Play();
    if (AudioSource* audio = _audio.Get())
        audio->Play();
}

void BlenderBox::TurnOff() {
    // The motor coasts down rather than stopping dead. The sound is left playing here, since
    // OnUpdate fades it with the speed and stops it at zero.
    _currentNormalizedAcceleration = -_normalizedAcceleration;
    if (ZorvTools::Vfx* vfx = _blendVfx.Get())
        vfx->Stop();
}

void BlenderBox::PrepareForBlending() {
    // OnUpdate does not run the motor until this is set.
    _isItemsCollected = true;
    if (Collider* trigger = _trigger.Get())
        trigger->SetEnabled(false);
    if (Item* button = _button.Get())
        button->GetRequiredModule<BlenderInteractionModule>().SetEnabled(true);
    if (MeshDrawer* juice = _juiceRenderer.Get())
        juice->Owner().SetActive(true);

    const Item* first = _collectedItems.empty() ? nullptr : _collectedItems.front().Get();
    // Must be read before SetJuiceMakingProgress below, which writes a scale to every collected
    // fruit. The first fruit's x scale stands for all of them, so they end up with one uniform
    // scale.
    _initItemsScale = first ? first->GetTransform().LocalScale().x : 1;
    _minItemsScale = _initItemsScale * MinItemsScaleFactor;
    SetJuiceMakingProgress(0);

    float red = 0;
    float green = 0;
    float blue = 0;
    for (const Ref<Item>& collected : _collectedItems) {
        Item* fruit = collected.Get();
        if (!fruit)
            continue;
        // Every collected fruit has to carry a colour module, because it is fetched as a required
        // one.
        const Color color = fruit->GetRequiredModule<ColorDataModule>().Data();
        red += color.r;
        green += color.g;
        blue += color.b;
        fruit->SetMass(CollectedFruitMass);
    }
    const float count = float(_collectedItems.size());
    // The mean is taken per channel: (1, 0, 0) and (1, 1, 0) give (1, 0.5, 0). With nothing
    // collected the colour stays as it was, which avoids a division by zero.
    if (count > 0)
        SetColor(Color(red / count, green / count, blue / count, 1));

    if (MeshDrawer* juice = _juiceRenderer.Get()) {
        // The juice's world position is handed over once, at the start of blending, and both
        // materials get the same value so that their fill starts from the same level.
        const Vector4 bottom(juice->GetTransform().Position(), 0);
        SetMaterialVector(juice, BottomPosition, bottom);
        SetMaterialVector(_blenderFanRenderer.Get(), BottomPosition, bottom);
    }
}

// Failed is raised at once for listeners that react immediately; the target-failed event follows
// from FailLater, leaving time for the effect and the announcement.
void BlenderBox::Fail() {
    if (ZorvTools::Vfx* vfx = _failVfx.Get())
        vfx->Play();
    // While the acceleration is zero OnUpdate returns early and leaves the fill as it is.
    _currentNormalizedAcceleration = 0;
    if (QuillHudManager* hud = QuillHudManager::Instance())
        if (Announcer* announcer = hud->GetAnnouncer())
            announcer->ShowBad();
    Failed.Raise();
    StartRoutine(FailLater());
}

Routine BlenderBox::FailLater() {
    co_await Seconds(VibrationDelay);
    ZorvTools::VibrationManager::PlayVibration(ZorvTools::VibrationType::Failed);
    // The first wait is subtracted so that both add up to DelayBeforeFail: 0.1 + 1.1 = 1.2
    // seconds.
    co_await Seconds(DelayBeforeFail - VibrationDelay);
    InvokeTargetFailedEvent();
}

void BlenderBox::StopEffects() {
    if (AudioSource* audio = _audio.Get())
        audio->Stop();
}

// The colour is remembered even when there is no juice renderer or material to show it.
void BlenderBox::SetColor(Color color) {
    _color = color;
    if (MeshDrawer* juice = _juiceRenderer.Get())
        if (Material* material = juice->GetMaterial())
            material->SetColor(MainColor, color);
    if (ZorvTools::Vfx* vfx = _blendVfx.Get())
        vfx->SetStartedColorRecurcively(color);
    if (ZorvTools::Vfx* vfx = _failVfx.Get())
        vfx->SetStartedColorRecurcively(color);
}

// The one place where the fill changes, so the materials, the floor and the fruits' size stay in
// step with it.
void BlenderBox::SetJuiceMakingProgress(float progress) {
    _juiceMakingProgress = Clamp01(progress);
    SetMaterialFloat(_juiceRenderer.Get(), FillAmount, _juiceMakingProgress);
    SetMaterialFloat(_blenderFanRenderer.Get(), FillAmount, _juiceMakingProgress);
    // The floor rises in proportion to the fill: at 0.5 with the default height of 0.71 it stands
    // at 0.355.
    if (Transform* floor = _bottomCollider.Get())
        floor->SetLocalPosition(Vector3(0, _juiceMakingProgress * _maxBottomColliderHeight, 0));

    // Shrinking is finished at half fill and starts slowly. From scale 1 to 0.5, a fill of 0.25
    // gives t = 0.5, eased to 0.25, and so a scale of 0.875.
    const float t = Clamp01(progress * 2);
    const float scale = _initItemsScale + (_minItemsScale - _initItemsScale) * EaseValue(Ease::InQuad, t);
    for (const Ref<Item>& collected : _collectedItems) {
        Item* fruit = collected.Get();
        if (!fruit)
            continue;
        fruit->GetTransform().SetLocalScale(Vector3(scale));
        // Reached from half fill on. Only the drawing is switched off; the fruit's body stays and
        // is still swirled by OnUpdate.
        if (scale <= _minItemsScale)
            if (MeshDrawer* renderer = fruit->MeshRenderer())
                renderer->SetEnabled(false);
    }
}

// Advances the motor by one frame: overload check, speed, fill, then the juice's flow, the bowl's
// shake, the fruits' swirl and the sound. All of these scale with the speed, so they fade together
// as the motor runs down.
void BlenderBox::OnUpdate() {
    const float delta = Time::Delta();
    // The timer is full whenever the jar is not, so it measures only the time spent at a full jar.
    if (_juiceMakingProgress < 1) {
        _overloadTime = OverloadTime;
    } else {
        _overloadTime -= delta;
        // The timer stays below zero while the jar is full, so TurnOff is repeated each frame and
        // a button still held cannot speed the motor up again.
        if (_overloadTime < 0) {
            _currentNormalizedAcceleration = 0;
            TurnOff();
        }
    }

    if (!_isItemsCollected || _isCompleted || Approximately(_currentNormalizedAcceleration, 0))
        return;

    // Speed changes by acceleration times frame time: 5 per second over a 0.02 second frame adds
    // 0.1. The clamp keeps it from overshooting either end.
    _normalizedSpeed = Clamp01(_normalizedSpeed + _currentNormalizedAcceleration * delta);
    // The motor has come to rest, which is the moment the juice is judged. Below WinZone nothing
    // is completed and TurnOn can start it again; at 0.7 or more the juice is done.
    if (_normalizedSpeed <= 0) {
        _currentNormalizedAcceleration = 0;
        if (_juiceMakingProgress >= WinZone) {
            // Set before CompleteCollection, so that a TurnOn during that call is already refused.
            _isCompleted = true;
            CompleteCollection();
        }
        if (AudioSource* audio = _audio.Get())
            audio->Stop();
        return;
    }

    // The fill also grows while the motor runs down, so letting go does not freeze it at once.
    SetJuiceMakingProgress(_juiceMakingProgress + _normalizedSpeed * _juiceMakingSpeed * delta);

    // Wrapped to one texture length so the offset does not grow without end: 0.95 + 0.1 becomes
    // 0.05.
    _juiceTextureOffset.x = Repeat(_juiceTextureOffset.x + _juiceAngularSpeed * _normalizedSpeed * delta, 1);
    _juiceTextureOffset.y = 0;
    SetMaterialVector(_juiceRenderer.Get(), MainTexture, Vector4(_juiceTextureOffset, 0, 0));

    _shakeTime += _shakeFrequency * delta;
    // From a fill of 0.95 the larger angle applies, a visible sign that the jar is nearly full.
    const float amplitude = _juiceMakingProgress >= FailZone ? _bigShakeRotation : _normalShakeRotation;
    if (Transform* bowl = _bowlTransform.Get())
        bowl->SetLocalEulerAngles(Vector3(std::sin(_shakeTime) * amplitude * _normalizedSpeed, 0, 0));

    const Vector3 center = GetTransform().Position();
    for (const Ref<Item>& collected : _collectedItems) {
        Item* fruit = collected.Get();
        Rigidbody* body = fruit ? fruit->GetRigidbody() : nullptr;
        if (!body)
            continue;
        // The height difference is dropped and the rest normalised, so the push is level and
        // equally strong at any distance from the axis.
        Vector3 away = fruit->GetTransform().Position() - center;
        away.y = 0;
        away = Normalized(away);
        // Up crossed with the outward direction points along the circle, which makes the fruits go
        // round: a fruit on the +x side is pushed towards -z.
        body->AddForce(Cross(Vector3(0, 1, 0), away) * _rotateItemsForce * _normalizedSpeed);
    }

    if (AudioSource* audio = _audio.Get()) {
        // Pitch runs from 0.8 to 1 over the whole speed range, while volume is full from a speed
        // of 0.3: at 0.15 the pitch is 0.83 and the volume 0.5.
        audio->SetPitch(0.8f + 0.2f * _normalizedSpeed);
        audio->SetVolume(Clamp01(_normalizedSpeed / FullVolumeSpeed));
    }
}

void BlenderBox::OnDestroy() {
    // Tweens tied to this box are ended before the base tears it down, so none goes on with a
    // destroyed target.
    Tweens::Kill(this);
    TargetBox::OnDestroy();
}

// A missing renderer or material is skipped quietly, which lets callers pass an unset reference
// straight in; the same holds for SetMaterialFloat.
void BlenderBox::SetMaterialVector(MeshDrawer* renderer, const char* name, Vector4 value) {
    if (renderer)
        if (Material* material = renderer->GetMaterial())
            material->SetVector(name, value);
}

void BlenderBox::SetMaterialFloat(MeshDrawer* renderer, const char* name, float value) {
    if (renderer)
        if (Material* material = renderer->GetMaterial())
            material->SetFloat(name, value);
}
