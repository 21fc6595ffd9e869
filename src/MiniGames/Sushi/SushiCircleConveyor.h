#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGames/Sushi/SushiCircleConveyorZone.h"

#include <vector>

class Rigidbody;

/// The sushi belt: every frame each plate and each piece moves with the sum of the zones it lies in, and each plate
/// faces its way of travel. In a corner, where two zones overlap, a plate turns smoothly towards the corner's angle
/// zone over _animTime seconds; leaving the corner it faces its velocity again at once.
class SushiCircleConveyor : public Component {
public:
    static void Describe(Fields<SushiCircleConveyor>& fields);

    /// Adds a piece that rides the belt while it is not kinematic.
    void AddItemBody(Rigidbody& body) { _itemsBodies.push_back(&body); }
    const std::vector<Ref<Rigidbody>>& ItemsBodies() const { return _itemsBodies; }
    const std::vector<Ref<Rigidbody>>& Bodies() const { return _bodies; }
    /// Pieces stay on the belt until the level is torn down.
    void DisableSushi() {}
    /// Units per second that every zone's velocity is multiplied by.
    float Speed() const { return _speed; }

    /// The sum of the velocities of the zones holding the body, on top of its own vertical velocity, and how many
    /// zones hold it.
    std::pair<Vector3, int> ZonesVelocity(const Rigidbody& body) const;
    /// Moves a piece with the zones it lies in; a kinematic piece is left alone.
    void Animate(Rigidbody& body) const;

protected:
    void OnUpdate() override;

private:
    void MovePlate(size_t index, Rigidbody& body);
    void EnsureState();

    float _speed = 1;
    float _animTime = 2; ///< seconds
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<SushiCircleConveyorZone> _zones;
    std::vector<SushiCircleConveyorZone> _angleZones;

    std::vector<bool> _bodiesSecond;
    std::vector<float> _bodiesAnimTime;
    std::vector<Vector3> _bodiesPrevVel;
    std::vector<Ref<Rigidbody>> _itemsBodies;
};
