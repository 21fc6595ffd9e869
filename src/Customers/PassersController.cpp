/*
 * Runs one cycle that offers a passer-by to the ways in turn, with a random real-time pause after
 * each turn. A character comes from the pool or is cloned, gets a new look, is parented to the way
 * and handed to its Move, which returns it through ReleaseCustomer. Play and Stop share the
 * enabled flag with the cycle.
 */
#include "Customers/PassersController.h"

#include "Customers/PasserBy.h"
#include "Customers/PassersWay.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

REGISTER_COMPONENT(PassersController, Component);

namespace {

/// Longest real-time pause between two sends, in seconds.
constexpr float LongestPause = 3;

} // namespace

void PassersController::Describe(Fields<PassersController>& fields) {
    fields.Add("_customers", &PassersController::_customers);
    fields.Add("_ways", &PassersController::_ways);
    fields.Add("_customersSpeed", &PassersController::_customersSpeed);
    fields.Add("_customersScale", &PassersController::_customersScale);
    fields.Add("_isEnabled", &PassersController::_isEnabled);
}

void PassersController::Play() {
    _isEnabled = true;
    // Stop only clears the flag, which the cycle reads after its pause; a Play before then lets
    // the same cycle go on instead of adding a second.
    if (!_mainCycle.IsRunning())
        _mainCycle = StartRoutine(MainCycle());
}

void PassersController::Stop() {
    _isEnabled = false;
}

Routine PassersController::MainCycle() {
    int way = -1;
    while (_isEnabled) {
        if (!_ways.empty()) {
            // Starting from -1, three ways are visited as 0, 1, 2, 0. A busy or missing way uses
            // up its turn.
            way = (way + 1) % int(_ways.size());
            PassersWay* target = _ways[size_t(way)].Get();
            if (target && !target->IsPlaying() && !_customers.empty()) {
                Component& customer = GetRandomCustomer();
                customer.GetTransform().SetParent(&target->GetTransform(), false);
                customer.GetTransform().SetLocalScale(_customersScale);
                // Speed shrinks with the body: speed 2 at scale 0.5 walks at 1 unit per second.
                target->Move(customer, _customersSpeed * _customersScale.x,
                             Callback<Component&>(this, &PassersController::ReleaseCustomer));
            }
        }
        co_await RealSeconds(Random::Shared().Range(0.0f, LongestPause));
    }
    _mainCycle = {};
}

Component& PassersController::GetRandomCustomer() {
    Component& customer = GetCustomer(Random::Shared().Range(0, int(_customers.size())));
    if (auto* passer = dynamic_cast<IPasserBy*>(&customer))
        passer->RandomizeLook();
    return customer;
}

Component& PassersController::GetCustomer(int index) {
    // Sized once, on first use; a template added later would have no slots, and at would throw.
    if (_customersPool.empty())
        _customersPool.resize(_customers.size() * SlotsPerTemplate);
    for (int i = 0; i < SlotsPerTemplate; ++i) {
        // Template 3 owns slots 6 and 7. An empty slot gets a new copy, a filled one is reused
        // when not in use.
        auto& slot = _customersPool.at(size_t(index * SlotsPerTemplate + i));
        if (!slot.first) {
            slot.first = &World::Current().Clone(*_customers.at(size_t(index)), {&GetTransform()});
            return Activate(slot);
        }
        if (!slot.second)
            return Activate(slot);
    }
    // This extra copy is not entered in the pool, which is how ReleaseCustomer knows to destroy
    // it.
    return World::Current().Clone(*_customers.at(size_t(index)), {&GetTransform()});
}

Component& PassersController::Activate(std::pair<Ref<Component>, bool>& slot) {
    slot.second = true;
    slot.first->Owner().SetActive(true);
    return *slot.first;
}

void PassersController::ReleaseCustomer(Component& customer) {
    for (auto& slot : _customersPool) {
        if (slot.first.Get() == &customer) {
            customer.Owner().SetActive(false);
            slot.second = false;
            return;
        }
    }
    World::Current().Destroy(customer.Owner());
}
