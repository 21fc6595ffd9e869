#pragma once

#include "Engine/Core/Object.h"
#include "Input/Processors/IDragProcessor.h"

class SceneObject;

/// The sorting game's drag: an "ItemsGrabber" object that follows the finger a little to the side, for the sorting
/// game's magnet to pull the grabbed good towards.
class MagnetDragProcessor : public IDragProcessor {
public:
    /// World units along x between the drag point and the grabber.
    static constexpr float GrabberShift = 0.7f;

    void Init() override;
    void Deinit() override;
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override {}
    void Move(Vector3 position) override;
    void Free() override {}
    void PhysicsStep() override {}

    /// The grabber's object while active, or nullptr.
    SceneObject* Grabber() const { return _grabber.Get(); }

private:
    Ref<SceneObject> _grabber;
};
