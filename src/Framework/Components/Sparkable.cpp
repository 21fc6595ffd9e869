/*
 * Slides an element along its local x between two stored values, leaving y and z alone. Creation
 * puts it at the start, and Sparkle tweens it to the end.
 */
#include "Framework/Components/Sparkable.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"

namespace ZorvTools {

REGISTER_COMPONENT(Sparkable, Component);

void Sparkable::Describe(Fields<Sparkable>& fields) {
    fields.Add("_from", &Sparkable::_from);
    fields.Add("_to", &Sparkable::_to);
    fields.Add("_duration", &Sparkable::_duration);
    fields.Add("_ease", &Sparkable::_ease);
}

void Sparkable::OnCreate() {
    PutAtStart();
}

// The sweep begins at the current x, not at _from, and leaves the element at _to. Sweeping again
// therefore needs PutAtStart first, as SimulatePlay does.
void Sparkable::Sparkle(Callback<> callback) {
    TweenLocalPositionX(GetTransform(), _to, _duration).SetEase(_ease).OnComplete([callback] { callback(); });
}

void Sparkable::StoreFrom() {
    _from = GetTransform().LocalPosition().x;
}

void Sparkable::StoreTo() {
    _to = GetTransform().LocalPosition().x;
}

void Sparkable::SimulatePlay() {
    PutAtStart();
    Sparkle();
}

void Sparkable::PutAtStart() {
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition();
    position.x = _from;
    transform.SetLocalPosition(position);
}

} // namespace ZorvTools
