/*
 * Turns the joints of one physics world into Bullet hinge constraints or into spring forces. Add
 * only makes a dirty record; BuildChanged later finds the bodies, fixes the rest frames and, for a
 * hinge, makes the constraint, and ApplyForces then drives the joints that are built. Changes to a
 * joint or its bodies mark the record dirty again, and the next BuildChanged picks it up. Bullet
 * holds plain pointers to constraints that the records own, so a constraint has to leave the
 * Bullet world before it is destroyed.
 */
#include "Engine/Physics/PhysicsJoints.h"

#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/PhysicsRecords.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

// What the world knows of one joint. Joint::_record points here, so the record has to stay at one
// address while the joint is registered.
struct PhysicsJointRecord {
    Joint* joint = nullptr;
    bool hinge = false;
    PhysicsBodyRecord* a = nullptr;
    PhysicsBodyRecord* b = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    // Whether the two frames below are taken. They outlast a rebuild, so a body that leaves and
    // returns does not shift the rest pose.
    bool framed = false;
    // Kept relative to the object, not to the body's principal frame, which Build applies
    // afterwards; a new principal frame then needs only a rebuild.
    btTransform frameA = btTransform::getIdentity(); ///< in A's object frame
    btTransform frameB = btTransform::getIdentity(); ///< in B's object frame, or the world's
    bool dirty = true;
    // Limits the warning about a missing Rigidbody to one per record.
    bool warned = false;
};

PhysicsJoints::PhysicsJoints(PhysicsWorld& owner, btDiscreteDynamicsWorld& world) : _owner(owner), _world(world) {}

// Defined here because destroying the owned records needs the full PhysicsJointRecord type.
PhysicsJoints::~PhysicsJoints() = default;

void PhysicsJoints::Add(Joint& joint) {
    // A joint has at most one record, in one world, at a time.
    if (joint._world)
        return;
    auto record = std::make_unique<PhysicsJointRecord>();
    record->joint = &joint;
    record->hinge = dynamic_cast<HingeJoint*>(&joint) != nullptr;
    joint._world = &_owner;
    joint._record = record.get();
    _joints.push_back(std::move(record));
}

void PhysicsJoints::Remove(Joint& joint) {
    PhysicsJointRecord* record = joint._record;
    if (!record)
        return;
    if (record->constraint)
        _world.removeConstraint(record->constraint.get());
    // Destroys the record together with its constraint, which is why the constraint left the world
    // first. The pointer was copied from the joint beforehand, and the joint's own is cleared
    // next.
    std::erase_if(_joints, [record](const auto& owned) { return owned.get() == record; });
    joint._world = nullptr;
    joint._record = nullptr;
}

void PhysicsJoints::Changed(Joint& joint, bool reframe) {
    if (PhysicsJointRecord* record = joint._record) {
        // Frames survive only if they were taken and this change does not ask for new ones, so a
        // later call with false cannot cancel an earlier request.
        record->framed = record->framed && !reframe;
        record->dirty = true;
    }
}

// Gives the angle in degrees and the speed in degrees per second, or zeros until Build has made
// the constraint.
std::pair<float, float> PhysicsJoints::HingeState(const Joint& joint) const {
    PhysicsJointRecord* record = joint._record;
    if (!record || !record->constraint || !record->hinge || !record->a)
        return {0.0f, 0.0f};
    auto* constraint = static_cast<btHingeConstraint*>(record->constraint.get());
    btRigidBody& a = *record->a->body;
    // Bullet's hinge turns about the z axis of its frame, hence column 2, brought here from body
    // A's space to world space.
    btVector3 axis = a.getWorldTransform().getBasis() * constraint->getAFrame().getBasis().getColumn(2);
    btVector3 other = record->b ? record->b->body->getAngularVelocity() : btVector3(0, 0, 0);
    float speed = (a.getAngularVelocity() - other).dot(axis);
    return {glm::degrees(constraint->getHingeAngle()), glm::degrees(speed)};
}

// A joint without a constraint may be one that Build gave up on for lack of its own body, so it
// gets another try. Springs never hold a constraint and are rebuilt too, which keeps their frames.
void PhysicsJoints::BodyAdded(const PhysicsBodyRecord& body) {
    for (auto& joint : _joints)
        if (joint->a == &body || joint->b == &body || !joint->constraint)
            joint->dirty = true;
}

// The constraint refers to the body, so it must go when the body leaves. Being dirty also keeps
// ApplyForces off the joint until it is built again.
void PhysicsJoints::BodyRemoved(const PhysicsBodyRecord& body) {
    for (auto& joint : _joints)
        if (joint->a == &body || joint->b == &body) {
            if (joint->constraint) {
                _world.removeConstraint(joint->constraint.get());
                joint->constraint.reset();
            }
            joint->dirty = true;
        }
}

// Drops the pointers to a body record so that they are not followed later. A joint that lost its
// own body becomes dirty, and Build looks the body up again.
void PhysicsJoints::Forget(const PhysicsBodyRecord& body) {
    for (auto& joint : _joints) {
        if (joint->a == &body)
            joint->a = nullptr;
        if (joint->b == &body)
            joint->b = nullptr;
        joint->dirty = joint->dirty || !joint->a;
    }
}

void PhysicsJoints::BuildChanged() {
    for (auto& joint : _joints)
        if (joint->dirty)
            Build(*joint);
}

// Clears the joints' pointers back to this world, so that a joint outliving it does not call into
// it from its destructor or OnDisable.
void PhysicsJoints::DetachAll() {
    for (auto& joint : _joints) {
        if (joint->constraint)
            _world.removeConstraint(joint->constraint.get());
        joint->joint->_world = nullptr;
        joint->joint->_record = nullptr;
    }
}

void PhysicsJoints::Build(PhysicsJointRecord& record) {
    if (record.constraint) {
        _world.removeConstraint(record.constraint.get());
        record.constraint.reset();
    }
    Joint& joint = *record.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    record.a = own && own->_world == &_owner ? own->_record : nullptr;
    Rigidbody* other = joint.OtherBody();
    record.b = other && other->_world == &_owner ? other->_record : nullptr;
    // Another body that is set but not yet in this world makes the joint wait; it must not be tied
    // to the world instead.
    if (!record.a || !record.a->inWorld || (other && (!record.b || !record.b->inWorld))) {
        if (!record.a && !record.warned) {
            Log::Warning("the joint on {} has no enabled Rigidbody on its object", joint.Owner().Path());
            record.warned = true;
        }
        // With no body of its own the joint rests until BodyAdded marks it. If a body is merely
        // out of the world, it stays dirty and is tried at each BuildChanged.
        record.dirty = !record.a ? false : true;
        return;
    }
    record.dirty = false;
    // Takes one world-space frame at the pivot and expresses it relative to both sides, so they
    // coincide at rest. With an unrotated object at (1, 0, 0) and the pivot at (1, 2, 0), frame A
    // has its origin at (0, 2, 0).
    if (!record.framed) {
        Transform& transform = joint.GetTransform();
        Vector3 pivot = transform.TransformPoint(joint.Pivot());
        Vector3 axis(0, 0, 1);
        if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            Vector3 local = hinge->Axis();
            // An axis too short to normalize, such as (0, 0, 0), falls back to x.
            if (glm::dot(local, local) < 1e-10f)
                local = Vector3(1, 0, 0);
            axis = glm::normalize(transform.TransformDirection(glm::normalize(local)));
        }
        btVector3 z = ToBt(axis);
        btVector3 x, y;
        btPlaneSpace1(z, x, y);
        // The constructor takes rows, so this order puts x, y and z in the columns, with the hinge
        // axis last.
        btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        btTransform frame(basis, ToBt(pivot));
        record.frameA = PoseOf(transform).inverse() * frame;
        if (auto* spring = dynamic_cast<SpringJoint*>(&joint); spring && spring->_otherPivotSet) {
            Vector3 connected = spring->OtherPivot();
            record.frameB = btTransform(basis, ToBt(connected));
        } else {
            record.frameB = other ? PoseOf(other->GetTransform()).inverse() * frame : frame;
            if (auto* spring = dynamic_cast<SpringJoint*>(&joint)) {
                // Stores the derived pivot in the spring and marks it set, so a later framing uses
                // it as given.
                spring->_otherPivot = FromBt(record.frameB.getOrigin());
                spring->_otherPivotSet = true;
            }
        }
        record.framed = true;
    }
    auto* hinge = dynamic_cast<HingeJoint*>(&joint);
    record.hinge = hinge != nullptr;
    // Springs need no constraint; ApplyForces works from their frames.
    if (!hinge)
        return;
    // Bullet wants frames relative to the body's own transform, so the principal frame is taken
    // out of the object-space ones.
    btTransform inA = record.a->principal.inverse() * record.frameA;
    btTransform inB = record.b ? record.b->principal.inverse() * record.frameB : record.frameB;
    btRigidBody& bodyB = record.b ? *record.b->body : btTypedConstraint::getFixedBody();
    auto constraint = std::make_unique<btHingeConstraint>(*record.a->body, bodyB, inA, inB);
    if (std::optional<HingeRange> range = hinge->Range())
        constraint->setLimit(glm::radians(range->min), glm::radians(range->max));
    else
        constraint->setLimit(1, -1);
    // True stops the two joined bodies from colliding with each other.
    _world.addConstraint(constraint.get(), true);
    record.constraint = std::move(constraint);
}

void PhysicsJoints::ApplyForces() {
    for (auto& owned : _joints) {
        PhysicsJointRecord& record = *owned;
        // A dirty record may hold bodies or frames that no longer apply, so it gets no force until
        // it is built.
        if (!record.a || !record.a->inWorld || record.dirty)
            continue;
        btRigidBody& a = *record.a->body;
        btRigidBody* b = record.b ? record.b->body.get() : nullptr;
        if (record.hinge) {
            auto& hinge = static_cast<HingeJoint&>(*record.joint);
            auto* constraint = static_cast<btHingeConstraint*>(record.constraint.get());
            std::optional<HingeSpring> spring = hinge.Spring();
            if (!spring || !constraint)
                continue;
            btVector3 axis = a.getWorldTransform().getBasis() * constraint->getAFrame().getBasis().getColumn(2);
            float angle = constraint->getHingeAngle();
            float speed = (a.getAngularVelocity() - (b ? b->getAngularVelocity() : btVector3(0, 0, 0))).dot(axis);
            // Worked in radians: stiffness 2, target 90 degrees, angle 0, damping 0.5 and speed 1
            // give 2 * 1.571 - 0.5 = 2.64.
            float torque = spring->stiffness * (glm::radians(spring->target) - angle) - spring->damping * speed;
            // A negligible torque is skipped before activate, so a settled hinge does not keep its
            // bodies awake.
            if (std::abs(torque) < 1e-7f)
                continue;
            a.applyTorque(axis * torque);
            a.activate();
            if (b) {
                b->applyTorque(-axis * torque);
                b->activate();
            }
        } else {
            auto& spring = static_cast<SpringJoint&>(*record.joint);
            btTransform inA = record.a->principal.inverse() * record.frameA;
            btVector3 pointA = a.getWorldTransform() * inA.getOrigin();
            btVector3 pointB = b ? b->getWorldTransform() * (record.b->principal.inverse() * record.frameB).getOrigin()
                                 : record.frameB.getOrigin();
            btVector3 between = pointB - pointA;
            float distance = between.length();
            // Points that coincide give no direction to pull along, and the division below would
            // fail.
            if (distance < 1e-6f)
                continue;
            btVector3 direction = between / distance;
            // Zero between the two rest lengths, positive beyond them and negative inside. With
            // rests 1 and 2, a distance of 2.5 gives 0.5, 0.75 gives -0.25 and 1.5 gives 0, which
            // means no damping either.
            float stretch = distance > spring.LongestRest()    ? distance - spring.LongestRest()
                            : distance < spring.ShortestRest() ? distance - spring.ShortestRest()
                                                               : 0;
            if (stretch == 0)
                continue;
            // Bullet takes the point for velocities and forces as a world-space offset from the
            // centre of mass.
            btVector3 relativeA = pointA - a.getCenterOfMassPosition();
            btVector3 velocityA = a.getVelocityInLocalPoint(relativeA);
            btVector3 velocityB(0, 0, 0);
            if (b)
                velocityB = b->getVelocityInLocalPoint(pointB - b->getCenterOfMassPosition());
            // Positive while the points move apart, so damping then adds to the pull. Stiffness
            // 10, stretch 0.5, damping 2 and speed 1 give a force of 7, or 3 if they approach at
            // that speed.
            float closing = (velocityB - velocityA).dot(direction);
            float force = spring.Stiffness() * stretch + spring.Damping() * closing;
            a.applyForce(direction * force, relativeA);
            a.activate();
            if (b) {
                // The opposite force acts at B's own pivot, so the spring adds no net push to the
                // pair.
                b->applyForce(-direction * force, pointB - b->getCenterOfMassPosition());
                b->activate();
            }
        }
    }
}
