#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

class Asset;

/// What the engine knows of a registered asset type: its name in content, its base, a factory and its fields
/// (its bases' first).
class AssetType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Asset>()> create;
    std::function<void(FieldList&)> describe;

    /// Every field, bases first; built on first use.
    const FieldList& Fields() const;
    const AssetType* Base() const;
    /// Whether this type is other or derives from it.
    bool IsA(const AssetType& other) const;

    static const AssetType* Find(std::string_view name);
    static const AssetType* Find(std::type_index type);
    /// Registers a type; used by REGISTER_ASSET.
    static const AssetType& Add(AssetType type);

private:
    mutable std::optional<FieldList> _fields;
};

namespace detail {

template <class T, class Base>
const AssetType& RegisterAsset(const char* name) {
    AssetType type;
    type.name = name;
    type.type = typeid(T);
    type.base = typeid(Base);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
    type.describe = [](FieldList& list) {
        if constexpr (DeclaresDescribe<T, Base>()) {
            Fields<T> fields(list);
            T::Describe(fields);
        }
    };
    return AssetType::Add(std::move(type));
}

} // namespace detail

/// Registers an asset type under its class name, with its direct base, in its source file. Content names the
/// type in an asset file's "asset" member.
#define REGISTER_ASSET(Type, BaseType)                                                                                 \
    static const AssetType& QY_CONCAT(assetRegistration, __LINE__) = ::detail::RegisterAsset<Type, BaseType>(#Type)
