#pragma once

#include "Data/CustomerType.h"
#include "Framework/Singletons/ScriptableSingleton.h"

#include <map>
#include <optional>
#include <vector>

class CustomerController;

/// The customer templates, content's "CustomersLibrary": the template of each exact type, and the members of each
/// group of types in the order listed. A draw from a group avoids the type of the previous draw from any group.
class CustomersLibrary : public ZorvTools::ScriptableSingleton<CustomersLibrary> {
public:
    static void Describe(Fields<CustomersLibrary>& fields);

    /// Fills both lookups from the listed templates, warning of empty entries, unknown types and second templates
    /// of one type (which still join the groups).
    void BuildRuntimeCache();
    /// The template of the type, else a random member of the group, else nullptr.
    CustomerController* GetCustomer(CustomerType type);
    /// The template of the type, else a random member of the group other than one of the excluded type where the
    /// group allows; leaves the group history alone.
    CustomerController* GetCustomer(CustomerType type, CustomerType excluded) const;
    /// True when the types are equal or the target is a group with a member of the customer's type.
    bool IsCustomerTypeMatched(CustomerType customerType, CustomerType targetType) const;

    const std::vector<Ref<CustomerController>>& Customers() const { return _customers; }

private:
    /// A member drawn from all but the last, swapped for the last when it has the avoided type.
    static CustomerController* DrawAvoiding(const std::vector<Ref<CustomerController>>& group, CustomerType avoided);

    std::vector<Ref<CustomerController>> _customers;
    std::map<CustomerType, Ref<CustomerController>> _typedCustomers;
    std::map<CustomerType, std::vector<Ref<CustomerController>>> _customersGroups;
    std::optional<CustomerType> _lastVipCustomer;
};
