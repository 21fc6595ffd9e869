/*
 * Turns drag calls into switching and placing a magnet, which exists from Init to Deinit; Grab,
 * Move and Free use it and so must come between the two.
 */
#include "Input/Processors/MagnetDragProcessor.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"

void MagnetDragProcessor::Init() {
    _grabber = &SceneObject::Create("ItemsGrabber").AddComponent<Magnet>();
}

void MagnetDragProcessor::Deinit() {
    if (Magnet* grabber = _grabber.Get()) {
        // Comes before the destruction, so that held goods get back their gravity, layer and
        // scale.
        grabber->Disable();
        Destroy(grabber->Owner());
    }
    _grabber = nullptr;
}

void MagnetDragProcessor::Grab(Rigidbody& body, Vector3, Vector3) {
    if (Item* item = body.GetComponent<Item>())
        _grabber->Enable(*item);
}

void MagnetDragProcessor::Move(Vector3 position) {
    _grabber->GetTransform().SetPosition(position + Vector3(GrabberShiftX, 0, 0));
}

void MagnetDragProcessor::Free() {
    _grabber->Disable();
}
