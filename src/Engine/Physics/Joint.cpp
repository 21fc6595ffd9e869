/*
 * Registers a joint with its object's physics world while it is enabled, and tells that world when
 * a setting changes.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(Joint, Component);

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("_otherBody", &Joint::_otherBody);
    fields.Add("_pivot", &Joint::_pivot);
}

// Removal clears _world, so a joint that was disabled first is not removed twice.
Joint::~Joint() {
    if (_world)
        _world->Remove(*this);
}

void Joint::OnEnable() {
    if (PhysicsWorld* world = PhysicsSystem::Get().WorldOf(Owner()))
        world->Add(*this);
}

void Joint::OnDisable() {
    if (_world)
        _world->Remove(*this);
}

// Does nothing while unregistered: a new record starts dirty and unframed, so it picks up the
// current settings anyway.
void Joint::Changed(bool reframe) {
    if (_world)
        _world->JointChanged(*this, reframe);
}

void Joint::SetOtherBody(Rigidbody* body) {
    _otherBody = body;
    Changed(true);
}

void Joint::SetPivot(Vector3 pivot) {
    _pivot = pivot;
    Changed(true);
}
