/*
 * Holds the registry of component types and answers lookups by name or by C++ type. Bases are
 * stored as type indexes and looked up on demand, so registration may happen in any order, but it
 * must be finished before fields or base chains are asked for.
 */
#include "Engine/Scene/ComponentType.h"

#include "Engine/Scene/Component.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {

struct Registry {
    // This map owns the types and byType only points to them. std::less<> allows lookup by
    // string_view without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    // A local static is built on first use, so it is ready for registrations that run during
    // static initialisation, whose order across source files is not fixed.
    static Registry registry;
    return registry;
}

} // namespace

const ComponentType& ComponentType::Add(ComponentType type) {
    auto& registry = TheRegistry();
    // Two classes under one name would make content and cloning build the wrong one; this is caught at start-up.
    if (auto found = registry.byName.find(type.name);
        found != registry.byName.end() && found->second->type != type.type) {
        std::fprintf(stderr, "two component types are registered as %s: %s and %s\n", type.name.c_str(),
                     TypeName(found->second->type).c_str(), TypeName(type.type).c_str());
        std::abort();
    }
    // Each type lives on the heap, so its address stays the same as the maps grow; IsA compares
    // these addresses.
    auto stored = std::make_unique<ComponentType>(std::move(type));
    const ComponentType& result = *stored;
    registry.byType[result.type] = &result;
    registry.byName[result.name] = std::move(stored);
    return result;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentType::Find(std::type_index type) {
    auto& byType = TheRegistry().byType;
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (auto& [name, type] : TheRegistry().byName)
        all.push_back(type.get());
    return all;
}

const ComponentType* ComponentType::Base() const {
    // void means no base. A base that is not registered also gives nullptr, which ends the chain
    // in IsA and Fields.
    return base == typeid(void) ? nullptr : Find(base);
}

bool ComponentType::IsA(const ComponentType& other) const {
    for (const ComponentType* type = this; type; type = type->Base())
        if (type == &other)
            return true;
    return false;
}

const FieldList& ComponentType::Fields() const {
    if (!_fields) {
        // Starts from a copy of the parent's fields and appends its own. The result is cached for
        // good, so a base registered later would be left out.
        FieldList fields;
        if (const ComponentType* parent = Base())
            fields = parent->Fields();
        describe(fields);
        _fields = std::move(fields);
    }
    return *_fields;
}
