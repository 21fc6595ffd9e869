/*
 * Sorts the listed customer templates into two lookups, one by exact type and one by group, and
 * answers requests for a customer from them. BuildRuntimeCache has to run before any request,
 * since both lookups start empty and GetCustomer then returns nullptr. A request tries the exact
 * type first and draws from a group only when no template has that type. The one-argument
 * GetCustomer remembers one drawn type across all groups, while the other takes the type to avoid
 * from its caller.
 */
#include "Customers/CustomersLibrary.h"

#include "Customers/CustomerController.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

#include <algorithm>
#include <initializer_list>

REGISTER_ASSET(CustomersLibrary, Asset);

namespace {

/// The groups a template of this type joins, in order; nothing for a type that is not a customer's own.
std::vector<CustomerType> GroupsOf(CustomerType type) {
    switch (type) {
    case CustomerType::Boy:
    case CustomerType::Girl:
    case CustomerType::Man:
    case CustomerType::Woman:
        return {CustomerType::AnyCommon, CustomerType::Any};
    case CustomerType::HarryBoy:
        return {CustomerType::AnyHorrible, CustomerType::Any};
    case CustomerType::Vampire:
    case CustomerType::Witch:
    case CustomerType::ZombieBoy:
    case CustomerType::ZombieGirl:
        return {CustomerType::AnyHorrible, CustomerType::AnyUndead, CustomerType::Any};
    default:
        return {};
    }
}

std::string NameOf(CustomerType type) {
    return EnumNames::NameOf(typeid(CustomerType), int64_t(type));
}

} // namespace

void CustomersLibrary::Describe(Fields<CustomersLibrary>& fields) {
    fields.Add("_customers", &CustomersLibrary::_customers);
}

void CustomersLibrary::BuildRuntimeCache() {
    // Clearing first lets the cache be built again without templates joining their groups twice.
    // _lastVipCustomer is kept.
    _typedCustomers.clear();
    _customersGroups.clear();
    for (const Ref<CustomerController>& entry : _customers) {
        CustomerController* customer = entry.Get();
        if (!customer) {
            Log::Warning("CustomersLibrary has null references.");
            continue;
        }
        CustomerType type = customer->GetCustomerType();
        std::vector<CustomerType> groups = GroupsOf(type);
        if (groups.empty()) {
            Log::Warning("Invalid customer type '{}' in object '{}'.", NameOf(type), customer->Owner().Name());
            continue;
        }
        // The first template of a type wins the exact lookup. A second Boy still reaches the loop
        // below, so AnyCommon and Any then hold two Boys.
        if (_typedCustomers.contains(type))
            Log::Warning("Customer with type '{}' is already exists. Object '{}' skipped.", NameOf(type),
                         customer->Owner().Name());
        else
            _typedCustomers[type] = customer;
        for (CustomerType group : groups)
            _customersGroups[group].push_back(customer);
    }
}

// The group must not be empty; BuildRuntimeCache ensures this by creating a group only when it has
// a member to add. With Boy, Girl, Man and Woman listed, the index is 0 to 2; when avoiding Girl,
// a draw of 1 gives Woman instead. A group of one returns its only member even if that has the
// avoided type.
CustomerController* CustomersLibrary::DrawAvoiding(const std::vector<Ref<CustomerController>>& group,
                                                   CustomerType avoided) {
    int index = Random::Shared().Range(0, std::max(1, int(group.size()) - 1));
    CustomerController* chosen = group[index].Get();
    if (chosen && chosen->GetCustomerType() == avoided)
        chosen = group.back().Get();
    return chosen;
}

CustomerController* CustomersLibrary::GetCustomer(CustomerType type) {
    if (auto exact = _typedCustomers.find(type); exact != _typedCustomers.end())
        return exact->second.Get();
    auto group = _customersGroups.find(type);
    if (group == _customersGroups.end())
        return nullptr;
    CustomerController* chosen = nullptr;
    if (_lastVipCustomer)
        chosen = DrawAvoiding(group->second, *_lastVipCustomer);
    else
        chosen = group->second[Random::Shared().Range(0, int(group->second.size()))].Get();
    // Only group draws get this far, so a customer found by exact type leaves the history
    // unchanged.
    if (chosen)
        _lastVipCustomer = chosen->GetCustomerType();
    return chosen;
}

CustomerController* CustomersLibrary::GetCustomer(CustomerType type, CustomerType excluded) const {
    if (auto exact = _typedCustomers.find(type); exact != _typedCustomers.end())
        return exact->second.Get();
    auto group = _customersGroups.find(type);
    if (group == _customersGroups.end())
        return nullptr;
    return DrawAvoiding(group->second, excluded);
}

bool CustomersLibrary::IsCustomerTypeMatched(CustomerType customerType, CustomerType targetType) const {
    if (customerType == targetType)
        return true;
    auto group = _customersGroups.find(targetType);
    if (group == _customersGroups.end())
        return false;
    return std::any_of(group->second.begin(), group->second.end(), [customerType](const Ref<CustomerController>& m) {
        return m.Get() && m->GetCustomerType() == customerType;
    });
}
