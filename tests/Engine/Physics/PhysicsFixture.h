/*
 * Supplies the physics tests with a component that records contact calls as text, and with helpers
 * that build scene objects in a test world. A test makes an object first and then hangs colliders
 * and a body on it. The helpers return references, so a test can go on adjusting what it was
 * given.
 */
#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

/// Writes down every contact call it gets, as "enter Other", "stay Other", "exit Other", "hit Other".
class ContactLog : public Component {
public:
    std::vector<std::string> calls;
    std::vector<Collision> collisions;

    // Counts exact matches of the whole text, so "hit Floor" does not count "part Floor".
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

protected:
    void OnTriggerEnter(Collider& other) override { calls.push_back("enter " + other.Owner().Name()); }
    void OnTriggerStay(Collider& other) override { calls.push_back("stay " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        calls.push_back("hit " + collision.object->Name());
        // Keeps the full contact beside its text, so that a test can check the point, normal and
        // velocity.
        collisions.push_back(collision);
    }
    // A solid contact that ends is written as "part Other"; "exit Other" stands for triggers.
    void OnCollisionExit(const Collision& collision) override { calls.push_back("part " + collision.object->Name()); }
};

/// A world with shorthands that make simple bodies and colliders.
class PhysicsTest : public TestWorld {
protected:
    // The position is in world space even under a parent, because it is set after the parent is
    // given.
    SceneObject& Object(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    BoxCollider& AddBox(SceneObject& object, Vector3 size = Vector3(1), bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    SphereCollider& AddSphere(SceneObject& object, float radius = 0.5f, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }
    Rigidbody& AddBody(SceneObject& object, float mass = 1, bool kinematic = false) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetKinematic(kinematic);
        return body;
    }
    /// A static floor whose top is at y = 0.
    SceneObject& Floor(Vector3 size = Vector3(20, 1, 20)) {
        // Half the height below zero puts the top at 0: a floor 1 high has its centre at -0.5.
        SceneObject& floor = Object("Floor", Vector3(0, -size.y / 2, 0));
        AddBox(floor, size);
        return floor;
    }
};
