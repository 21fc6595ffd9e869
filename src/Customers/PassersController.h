#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <utility>
#include <vector>

class PassersWay;

/// Sends random people past the shop window while the counter is on screen: a small pool of characters per
/// template, and one walk at a time on each free way.
class PassersController : public Component {
public:
    static void Describe(Fields<PassersController>& fields);

    /// Starts sending passers-by; the one cycle keeps running across Stop and Play.
    void Play();
    /// Sends no more; those walking finish their ways.
    void Stop();
    /// A passer-by of a random template with a new look.
    Component& GetRandomCustomer();
    /// A passer-by of template index: a free pooled one, or a new copy when both of its slots are in use.
    Component& GetCustomer(int index);
    /// Puts a pooled passer-by away and frees its slot; destroys any other.
    void ReleaseCustomer(Component& customer);

    bool IsEnabled() const { return _isEnabled; }

private:
    /// Slots per template in the pool.
    static constexpr int SlotsPerTemplate = 2;

    Routine MainCycle();
    Component& Activate(std::pair<Ref<Component>, bool>& slot);

    std::vector<Ref<Component>> _customers; ///< templates; each is a customer character and an IPasserBy
    std::vector<Ref<PassersWay>> _ways;
    float _customersSpeed = 1; ///< units per second before scaling
    Vector3 _customersScale{1, 1, 1};
    bool _isEnabled = false;
    RoutineHandle _mainCycle;
    std::vector<std::pair<Ref<Component>, bool>>
        _customersPool; ///< (passer-by, in use); slots 2i, 2i + 1 of template i
};
