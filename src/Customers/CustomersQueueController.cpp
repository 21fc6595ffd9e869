/*
 * Keeps the line of customers: clones them from the library's templates, places them, walks them
 * with tweens and follows leavers with newcomers. A customer's index in _customers and the place
 * where it stands are separate: taking the front one shifts the indices at once, while the others
 * stay put until MoveLine walks each to the place of its index. Leaving runs in steps: out of the
 * list, away by tween, then FinishLeaving destroys the customer, adds a newcomer and calls back.
 */
#include "Customers/CustomersQueueController.h"

#include "Customers/CustomerController.h"
#include "Customers/CustomersLibrary.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>
#include <array>
#include <optional>

REGISTER_COMPONENT(CustomersQueueController, Component);

namespace {
constexpr float LineStagger = 0.3f; ///< seconds between the walks of neighbours in the line
}

void CustomersQueueController::Describe(Fields<CustomersQueueController>& fields) {
    fields.Add("_orderPosition", &CustomersQueueController::_orderPosition);
    fields.Add("_cashBoxShift", &CustomersQueueController::_cashBoxShift);
    fields.Add("_walkAwayShift", &CustomersQueueController::_walkAwayShift);
    fields.Add("_nextCustomerShift", &CustomersQueueController::_nextCustomerShift);
    fields.Add("_orderRotation", &CustomersQueueController::_orderRotation);
    fields.Add("_lineRotation", &CustomersQueueController::_lineRotation);
    fields.Add("_walkAwayRotation", &CustomersQueueController::_walkAwayRotation);
    fields.Add("_walkTime", &CustomersQueueController::_walkTime);
    fields.Add("_turnTime", &CustomersQueueController::_turnTime);
}

CustomerController* CustomersQueueController::CurrentCustomer() const {
    return _customers.empty() ? nullptr : _customers.front().Get();
}

Vector3 CustomersQueueController::PlaceOf(int queueIndex) const {
    return _orderPosition + float(queueIndex) * _nextCustomerShift;
}

// Drops the entries without destroying the customers; ForceClear does that. A negative length
// reserves 0, because casting it to size_t would ask for a huge block.
void CustomersQueueController::InitQueue(int length) {
    _customers.clear();
    _customers.reserve(size_t(std::max(0, length)));
    _isCreated = true;
    _queueLength = length;
}

void CustomersQueueController::FillStaticQueue() {
    if (_isCreated)
        ForceClear();
    else
        InitQueue(StaticQueueLength);
    GameSaveData& save = GameSaveData::Instance();
    const auto& types = save.CustomersSavedType();
    const auto& looks = save.CustomersLookData();
    int count = StaticQueueLength;
    bool randomized = false;
    // One saved type gives a line of one, three are cut to two, and with no saved list both places
    // get AnyCommon.
    if (types)
        count = std::min(count, int(types->size()));
    for (int i = 0; i < count; ++i) {
        CustomerType type = types && size_t(i) < types->size() ? (*types)[i] : CustomerType::AnyCommon;
        _mainCustomerType = type;
        CustomerController* customer = CreateCustomer(i, type);
        if (!customer)
            continue;
        // A look of -1 counts as not saved. One such place in a full line is enough for the whole
        // line to be saved again, restored looks included.
        const bool savedLook = looks && size_t(i) < looks->size() && (*looks)[i] != -1;
        if (savedLook)
            customer->SetLook((*looks)[i]);
        else
            customer->RandomizeLook();
        randomized = randomized || !savedLook;
        _customers.push_back(customer);
    }
    // Whoever now waits is the saved line, so that a rebuild (back from the map) brings the same faces again. A
    // line saved shorter than two stays as it was saved.
    if (randomized && _customers.size() == size_t(StaticQueueLength)) {
        std::array<std::optional<GameSaveData::SavedCustomer>, StaticQueueLength> line;
        for (size_t i = 0; i < line.size(); ++i)
            if (const CustomerController* customer = _customers[i].Get())
                line[i] = GameSaveData::SavedCustomer{customer->GetCustomerType(), customer->LookData()};
        save.SaveCustomers(line);
    }
}

void CustomersQueueController::ForceClear() {
    if (!_isCreated)
        return;
    for (const Ref<CustomerController>& entry : _customers)
        if (CustomerController* customer = entry.Get()) {
            // The tweens carry the customer as their id, so this stops its walk and turn before
            // the object goes. A customer already removed by TakeCurrentCustomer is not reached
            // here.
            Tweens::Kill(customer);
            Destroy(customer->Owner());
        }
    _customers.clear();
}

CustomerController* CustomersQueueController::CreateCustomer(int queueIndex, CustomerType type) {
    CustomersLibrary* library = CustomersLibrary::Instance();
    CustomerController* customerTemplate = library ? library->GetCustomer(type) : nullptr;
    if (!customerTemplate) {
        Log::Error("[CustomersQueueController] no customer of type '{}' in the customers library",
                   EnumNames::NameOf(typeid(CustomerType), int64_t(type)));
        return nullptr;
    }
    // The clone becomes a child of this object, so the local position and rotation below are
    // relative to it. The look is left to the caller, because FillStaticQueue may have a saved one
    // to apply.
    ClonePlacement placement;
    placement.parent = &GetTransform();
    CustomerController& customer = World::Current().Clone(*customerTemplate, placement);
    Transform& transform = customer.GetTransform();
    transform.SetLocalPosition(PlaceOf(queueIndex));
    transform.SetLocalRotation(Euler(queueIndex == 0 ? _orderRotation : _lineRotation));
    customer.ResetToIdle();
    return &customer;
}

CustomerController* CustomersQueueController::CreateRandomCustomer(int queueIndex) {
    CustomerController* customer = CreateCustomer(queueIndex, _mainCustomerType);
    if (customer)
        customer->RandomizeLook();
    return customer;
}

void CustomersQueueController::InitEndlessQueue(int length, CustomerType type) {
    InitQueue(length);
    _mainCustomerType = type;
    // Places start at 1 while list indices start at 0, so everyone stands one step back until
    // MoveLine brings the front customer to the counter. For length 3, places 1, 2 and 3 become 0,
    // 1 and 2.
    for (int place = 1; place <= length; ++place)
        if (CustomerController* customer = CreateRandomCustomer(place))
            _customers.push_back(customer);
}

void CustomersQueueController::TeleportCurrentCustomerToCashBox() {
    if (CustomerController* customer = CurrentCustomer())
        customer->GetTransform().SetLocalPosition(_orderPosition + _cashBoxShift);
}

// With a delay of 1, the first three customers start to move after 1.0, 1.3 and 1.6 seconds.
void CustomersQueueController::MoveLine(float delay) {
    for (size_t i = 0; i < _customers.size(); ++i)
        if (CustomerController* customer = _customers[i].Get())
            MoveCustomer(*customer, PlaceOf(int(i)), delay + LineStagger * float(i), i == 0);
}

void CustomersQueueController::MoveCustomer(CustomerController& customer, Vector3 target, float delay,
                                            bool faceCounter) {
    customer.Walk();
    // The customer or this object may be gone when the tween ends, so the completion holds Refs
    // and tests them before use.
    Ref<CustomerController> walker = &customer;
    Ref<CustomersQueueController> self = this;
    TweenLocalPosition(customer.GetTransform(), target, _walkTime)
        .SetDelay(delay)
        .SetEase(Ease::OutQuad)
        .SetId(&customer)
        .OnComplete([walker, self, faceCounter] {
            CustomerController* arrived = walker.Get();
            if (!arrived)
                return;
            // Stay raises OnWalkEnded, so listeners hear of the arrival before the turn to the
            // counter begins.
            arrived->Stay();
            if (faceCounter && self)
                TweenLocalRotation(arrived->GetTransform(), Euler(self->_orderRotation), self->_turnTime)
                    .SetEase(Ease::OutQuad)
                    .SetId(arrived);
        });
}

CustomerController* CustomersQueueController::TakeCurrentCustomer() {
    if (_customers.empty())
        return nullptr;
    CustomerController* customer = _customers.front().Get();
    _customers.erase(_customers.begin());
    return customer;
}

// With nobody at the front, nothing moves and the callback is not run. Unlike
// FreeCurrentCustomerWithoutOrder, this only moves the object and does not call Walk.
void CustomersQueueController::FreeCurrentCustomer(Callback<> callback) {
    CustomerController* customer = TakeCurrentCustomer();
    if (!customer)
        return;
    Ref<CustomerController> leaving = customer;
    Ref<CustomersQueueController> self = this;
    TweenLocalPosition(customer->GetTransform(), _orderPosition + _walkAwayShift, _walkTime)
        .SetEase(Ease::InQuad)
        .SetId(customer)
        .OnComplete([leaving, self, callback] {
            if (self && leaving)
                self->FinishLeaving(*leaving, callback);
        });
}

void CustomersQueueController::FreeCurrentCustomerWithoutOrder(Callback<> callback) {
    CustomerController* customer = TakeCurrentCustomer();
    if (!customer)
        return;
    TweenLocalRotation(customer->GetTransform(), Euler(_walkAwayRotation), _turnTime)
        .SetEase(Ease::InQuad)
        .SetId(customer);
    customer->Walk();
    Ref<CustomerController> leaving = customer;
    Ref<CustomersQueueController> self = this;
    // Waiting for _turnTime makes the customer move off as the turn ends. With the defaults of 0.4
    // and 1 second, the callback runs about 1.4 seconds after the call.
    TweenLocalPosition(customer->GetTransform(), _orderPosition + _walkAwayShift, _walkTime)
        .SetDelay(_turnTime)
        .SetEase(Ease::InQuad)
        .SetId(customer)
        .OnComplete([leaving, self, callback] {
            if (self && leaving)
                self->FinishLeaving(*leaving, callback);
        });
}

void CustomersQueueController::FinishLeaving(CustomerController& customer, Callback<> callback) {
    Destroy(customer.Owner());
    // The newcomer stands at place _queueLength but takes the last index. In a full line of 3, the
    // two left have indices 0 and 1, and it joins as index 2 at place 3, one step behind where
    // MoveLine will take it. A length of zero or less adds nobody.
    if (_queueLength > 0)
        if (CustomerController* newcomer = CreateRandomCustomer(_queueLength))
            _customers.push_back(newcomer);
    // Called last, so the callback already finds the newcomer in the line.
    callback();
}

CustomerController* CustomersQueueController::ReplaceCustomer(int queueIndex, CustomerType customerType) {
    CustomersLibrary* library = CustomersLibrary::Instance();
    CustomerController* current =
        queueIndex >= 0 && size_t(queueIndex) < _customers.size() ? _customers[queueIndex].Get() : nullptr;
    // A group type matches its members: a Boy stays, look and all, when AnyCommon is asked for and
    // the library lists a Boy.
    if (current && library && library->IsCustomerTypeMatched(current->GetCustomerType(), customerType))
        return current;
    if (current) {
        Tweens::Kill(current);
        Destroy(current->Owner());
    }
    CustomerController* replacement = CreateCustomer(queueIndex, customerType);
    if (!replacement)
        return nullptr;
    replacement->RandomizeLook();
    // An index outside the list inserts instead of overwriting: in a line of 2, index 5 is clamped
    // to 2 and appends, while -1 goes to the front.
    if (queueIndex >= 0 && size_t(queueIndex) < _customers.size())
        _customers[queueIndex] = replacement;
    else
        _customers.insert(_customers.begin() + std::clamp<ptrdiff_t>(queueIndex, 0, ptrdiff_t(_customers.size())),
                          replacement);
    return replacement;
}
