#pragma once

#include "Input/Processors/IDragProcessor.h"
#include "Input/Processors/Magnet.h"

/// The sorting table's drag: the finger carries a magnet a little ahead of the grabbed good, and the magnet, not
/// the finger, moves the goods.
class MagnetDragProcessor : public IDragProcessor {
public:
    /// World units along +x between the drag point and the magnet.
    static constexpr float GrabberShiftX = 0.7f;

    /// Makes the "ItemsGrabber" object with its magnet.
    void Init() override;
    /// Drops what the magnet holds and destroys its object.
    void Deinit() override;
    /// Switches the magnet on with the good of body; nothing for a body that is not a good.
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override;
    void Free() override;
    /// The magnet moves the goods in its own physics step.
    void PhysicsStep() override {}

    /// The magnet while initialised, or nullptr.
    Magnet* Grabber() const { return _grabber.Get(); }

private:
    Ref<Magnet> _grabber;
};
