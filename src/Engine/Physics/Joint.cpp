#include "Engine/Physics/Joint.h"

#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(Joint, Component);

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("_connectedBody", &Joint::_connectedBody);
    fields.Add("_anchor", &Joint::_anchor);
}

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

void Joint::Changed() {
    if (_world)
        _world->JointChanged(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Changed();
}

void Joint::SetAnchor(Vector3 anchor) {
    _anchor = anchor;
    Changed();
}
