/*
 * Keeps one process-wide table of asset types, searchable by content name and by C++ type. Add
 * fills it; Base finds a parent through it, and IsA and Fields climb the parents that way.
 */
#include "Engine/Content/AssetType.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Content/Asset.h"

#include <map>
#include <unordered_map>

namespace {

struct Registry {
    // Owns the entries; `byType` only points at them. Each entry has its own allocation, so its
    // address holds as the maps grow, and std::less<> allows lookup by string_view without
    // building a string.
    std::map<std::string, std::unique_ptr<AssetType>, std::less<>> byName;
    std::unordered_map<std::type_index, const AssetType*> byType;
};

Registry& TheRegistry() {
    // Built on first use, so types can be registered during static initialisation in any order of
    // source files.
    static Registry registry;
    return registry;
}

} // namespace

const AssetType& AssetType::Add(AssetType type) {
    auto& registry = TheRegistry();
    // Two classes under one name would make content load the wrong one; this is caught at start-up.
    if (auto found = registry.byName.find(type.name);
        found != registry.byName.end() && found->second->type != type.type) {
        std::fprintf(stderr, "two asset types are registered as %s: %s and %s\n", type.name.c_str(),
                     TypeName(found->second->type).c_str(), TypeName(type.type).c_str());
        std::abort();
    }
    auto stored = std::make_unique<AssetType>(std::move(type));
    const AssetType& result = *stored;
    registry.byType[result.type] = &result;
    registry.byName[result.name] = std::move(stored);
    return result;
}

const AssetType* AssetType::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

const AssetType* AssetType::Find(std::type_index type) {
    auto& byType = TheRegistry().byType;
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const AssetType* AssetType::Base() const {
    // A base of void marks a root; a base that is not registered also gives null and ends the
    // chain.
    return base == typeid(void) ? nullptr : Find(base);
}

bool AssetType::IsA(const AssetType& other) const {
    // Starts with the type itself, so a type is its own kind. Entries are compared by address.
    for (const AssetType* type = this; type; type = type->Base())
        if (type == &other)
            return true;
    return false;
}

const FieldList& AssetType::Fields() const {
    // Built on first request rather than in Add, so a base may register after its derived type.
    // Parent fields come first, and `describe` receives the list already holding them.
    if (!_fields) {
        FieldList fields;
        if (const AssetType* parent = Base())
            fields = parent->Fields();
        describe(fields);
        _fields = std::move(fields);
    }
    return *_fields;
}
