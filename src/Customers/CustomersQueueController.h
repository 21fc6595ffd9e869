#pragma once

#include "Data/CustomerType.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <vector>

class CustomerController;

/// The line of customers in front of the counter. Place 0 is where the current customer orders; place i stands
/// i times the next-customer shift behind it. Positions and rotations are local to this object, rotations in Euler
/// degrees. Every move and turn of a customer is a tween identified by that customer.
class CustomersQueueController : public Component {
public:
    static constexpr int StaticQueueLength = 2;

    static void Describe(Fields<CustomersQueueController>& fields);

    /// The front customer; nullptr when the line is empty or was never made.
    CustomerController* CurrentCustomer() const;
    Vector3 OrderRotation() const { return _orderRotation; }
    const std::vector<Ref<CustomerController>>& Customers() const { return _customers; }

    /// A new empty line that holds length customers when full.
    void InitQueue(int length);
    /// Makes the line of two again from the saved queue: saved types and looks where there are some, any common
    /// customer with a random look elsewhere.
    void FillStaticQueue();
    /// Stops and destroys every customer of the line at once.
    void ForceClear();
    /// A customer of the type at the place, facing the counter at place 0, idle; not added to the line. Nullptr,
    /// with an error, when the library has no such customer.
    CustomerController* CreateCustomer(int queueIndex, CustomerType type);
    /// A customer of the line's main type with a random look.
    CustomerController* CreateRandomCustomer(int queueIndex);
    /// A new line of length random customers of the type, standing at places 1 to length.
    void InitEndlessQueue(int length, CustomerType type);
    /// Puts the current customer in front of the cash box at once.
    void TeleportCurrentCustomerToCashBox();
    /// Walks every customer to its place, each 0.3 s after the one before it; the front one then faces the counter.
    void MoveLine(float delay);
    /// The served customer carries the order away; a new customer joins the back when it has gone.
    void FreeCurrentCustomer(Callback<> callback);
    /// The current customer turns and leaves without an order; a new customer joins the back when it has gone.
    void FreeCurrentCustomerWithoutOrder(Callback<> callback);
    /// The customer at the place when it matches the type, else a new customer of the type with a random look in
    /// its stead.
    CustomerController* ReplaceCustomer(int queueIndex, CustomerType customerType);

private:
    Vector3 PlaceOf(int queueIndex) const;
    void MoveCustomer(CustomerController& customer, Vector3 target, float delay, bool faceCounter);
    void FinishLeaving(CustomerController& customer, Callback<> callback);
    CustomerController* TakeCurrentCustomer();

    Vector3 _orderPosition{0.0f};
    Vector3 _cashBoxShift{0.0f};
    Vector3 _walkAwayShift{0.0f};
    Vector3 _nextCustomerShift{0.0f};
    Vector3 _orderRotation{0.0f};
    Vector3 _lineRotation{0.0f};
    Vector3 _walkAwayRotation{0.0f};
    float _walkTime = 1.0f; ///< seconds
    float _turnTime = 0.4f; ///< seconds

    std::vector<Ref<CustomerController>> _customers;
    bool _isCreated = false;
    int _queueLength = -1;
    CustomerType _mainCustomerType = CustomerType::AnyCommon;
};
