#pragma once

#include "Customers/PassersWay.h"
#include "Engine/Core/Routine.h"

class Transform;

/// A straight walk between two points, in a random direction each time.
class PassersLinearWay : public PassersWay {
public:
    static void Describe(Fields<PassersLinearWay>& fields);

    bool IsPlaying() const override { return bool(_customer); }
    void Move(Component& customer, float speed, Callback<Component&> callback) override;

protected:
    void OnDestroy() override;

private:
    Routine WalkAlong();

    Ref<Transform> _leftPoint;
    Ref<Transform> _rigthPoint;
    Ref<Component> _customer;
    float _speed = 4; ///< units per second; each Move replaces it
    Callback<Component&> _callback;
};
