/*
 * Walks one customer at a time from one end point to the other with a tween, then hands it back.
 * The stored customer doubles as the busy flag: Move sets it, and WalkAlong clears it at the end.
 */
#include "Customers/PassersLinearWay.h"

#include "Customers/PasserBy.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

REGISTER_COMPONENT(PassersLinearWay, PassersWay);

namespace {

/// Real seconds a passer-by stands at the start before walking off.
constexpr double StartPause = 1;

} // namespace

void PassersLinearWay::Describe(Fields<PassersLinearWay>& fields) {
    fields.Add("_leftPoint", &PassersLinearWay::_leftPoint);
    fields.Add("_rigthPoint", &PassersLinearWay::_rigthPoint);
    fields.Add("_speed", &PassersLinearWay::_speed);
}

void PassersLinearWay::Move(Component& customer, float speed, Callback<Component&> callback) {
    if (IsPlaying()) {
        callback(customer);
        return;
    }
    _customer = &customer;
    _speed = speed;
    _callback = std::move(callback);
    StartRoutine(WalkAlong());
}

void PassersLinearWay::OnDestroy() {
    Tweens::Kill(this);
}

Routine PassersLinearWay::WalkAlong() {
    bool fromLeft = Random::Shared().Value() < 0.5f;
    // Local positions are used throughout, so the customer must be under its intended parent
    // before Move.
    Vector3 start = fromLeft ? _leftPoint->LocalPosition() : _rigthPoint->LocalPosition();
    Vector3 end = fromLeft ? _rigthPoint->LocalPosition() : _leftPoint->LocalPosition();
    Vector3 path = end - start;
    Transform& body = _customer->GetTransform();
    body.SetLocalPosition(start);
    // Coinciding points give no direction to look in.
    if (glm::length(path) > 0)
        body.SetRotation(LookRotation(path, Vec3::Up));
    co_await RealSeconds(StartPause);

    // The customer may have been destroyed during the pause.
    if (_customer) {
        if (auto* passer = dynamic_cast<IPasserBy*>(_customer.Get()))
            passer->Walk();
        // Duration is length over speed: 8 units at 2 per second take 4 seconds. The id lets
        // OnDestroy find and kill the tween.
        Tween walk = TweenLocalPosition(_customer->GetTransform(), end, glm::length(path) / _speed)
                         .SetEase(Ease::Linear)
                         .SetId(this);
        while (walk.IsActive())
            co_await NextFrame();
    }

    Component* customer = _customer.Get();
    if (auto* passer = dynamic_cast<IPasserBy*>(customer))
        passer->Stay();
    // The way is freed before the callback runs, so the callback may already start another Move on
    // it.
    Callback<Component&> callback = std::move(_callback);
    _customer = nullptr;
    _callback = nullptr;
    if (customer)
        callback(*customer);
}
