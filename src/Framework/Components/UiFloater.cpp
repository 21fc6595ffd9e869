/*
 * Drives local x and y with two separate chains of tweens in which each completion starts the next
 * move. The horizontal chain picks the shared _point, and the vertical one, started later, only
 * reads it. OnEnable starts both and OnDisable must end both.
 */
#include "Framework/Components/UiFloater.h"

#include "Engine/Math/Random.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

#include <cmath>

namespace ZorvTools {

REGISTER_COMPONENT(UiFloater, Component);

namespace {

constexpr float VerticalLag = 0.2f; ///< of a move's time

} // namespace

void UiFloater::Describe(Fields<UiFloater>& fields) {
    fields.Add("_radius", &UiFloater::_radius);
    fields.Add("_time", &UiFloater::_time);
}

void UiFloater::OnEnable() {
    MoveHorizontally();
    // With _time at 2 the vertical chain starts 0.4 s after the horizontal one, which keeps the
    // path from being a straight line between points.
    _verticalStart = Quib::Extensions::Delayed(
        *this, [this] { MoveVertically(); }, _time * VerticalLag);
}

void UiFloater::OnDisable() {
    // The tweens and the pending delay both have to go, since either one left alive would start
    // further moves on a disabled object.
    Tweens::Kill(&GetTransform());
    Quib::Extensions::TryKillCoroutine(this, _verticalStart);
}

void UiFloater::MoveHorizontally() {
    const float angle = Random::Shared().Range(0.0f, 2 * Pi);
    _point = Vector2(std::cos(angle), std::sin(angle)) * _radius;
    TweenLocalPositionX(GetTransform(), _point.x, _time).SetEase(Ease::InOutSine).OnComplete([this] {
        MoveHorizontally();
    });
}

void UiFloater::MoveVertically() {
    // The delay has fired, so its handle is dropped and OnDisable has no finished routine to kill.
    _verticalStart = {};
    TweenLocalPositionY(GetTransform(), _point.y, _time).SetEase(Ease::InOutSine).OnComplete([this] {
        MoveVertically();
    });
}

} // namespace ZorvTools
