#include "Input/Processors/MagnetDragProcessor.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

void MagnetDragProcessor::Init() {
    _grabber = &SceneObject::Create("ItemsGrabber");
}

void MagnetDragProcessor::Deinit() {
    if (SceneObject* grabber = _grabber.Get())
        Destroy(*grabber);
    _grabber = nullptr;
}

void MagnetDragProcessor::Move(Vector3 position) {
    if (SceneObject* grabber = _grabber.Get())
        grabber->GetTransform().SetPosition(position + Vector3(GrabberShift, 0, 0));
}
