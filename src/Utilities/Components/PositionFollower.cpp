/*
 * Moves its object by a share of the gap to the target on each update, and leaves it alone without
 * a target.
 */
#include "Utilities/Components/PositionFollower.h"

REGISTER_COMPONENT(PositionFollower, Component);

void PositionFollower::Describe(Fields<PositionFollower>& fields) {
    fields.Add("_target", &PositionFollower::_target);
    fields.Add("_speed", &PositionFollower::_speed);
}

void PositionFollower::OnUpdate() {
    Transform* target = _target.Get();
    if (!target)
        return;
    Transform& self = GetTransform();
    const Vector3 position = self.Position();
    // At _speed 0.2 a gap of 10 shrinks to 8, then 6.4; at 1 the object lands on the target at
    // once.
    self.SetPosition(position + (target->Position() - position) * Clamp01(_speed));
}
