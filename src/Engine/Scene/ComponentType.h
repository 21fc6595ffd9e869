#pragma once

#include "Engine/Core/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

class Component;
class Collider;
struct Collision;

/// Which per-frame and contact hooks a type overrides; only those components are visited.
struct HookSet {
    bool physicsStep = false;
    bool update = false;
    bool lateUpdate = false;
    bool triggers = false;
    bool collisions = false;
};

/// What the engine knows of a registered component type: its name in content, its base, a factory, its
/// fields (its bases' first) and its execution order.
class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(FieldList&)> describe;
    int executionOrder = 0;
    HookSet hooks;

    /// Every field, bases first; built on first use.
    const FieldList& Fields() const;
    const ComponentType* Base() const;
    /// Whether this type is other or derives from it.
    bool IsA(const ComponentType& other) const;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    /// Registers a type; used by REGISTER_COMPONENT.
    static const ComponentType& Add(ComponentType type);
    /// Every registered type, by name.
    static std::vector<const ComponentType*> All();

private:
    mutable std::optional<FieldList> _fields;
};

namespace detail {

template <class T>
int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; })
        return T::ExecutionOrder;
    else
        return 0;
}

template <class T>
HookSet HooksOf();

/// Whether T has a Describe of its own rather than its base's, which would list the base's fields twice.
template <class T, class Base>
constexpr bool DeclaresDescribe() {
    if constexpr (!requires { &T::Describe; })
        return false;
    else if constexpr (!requires { &Base::Describe; })
        return true;
    else
        return !std::is_same_v<decltype(&T::Describe), decltype(&Base::Describe)>;
}

template <class T, class Base>
const ComponentType& RegisterComponent(const char* name) {
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    type.base = typeid(Base);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    type.describe = [](FieldList& list) {
        if constexpr (DeclaresDescribe<T, Base>()) {
            Fields<T> fields(list);
            T::Describe(fields);
        }
    };
    type.executionOrder = ExecutionOrderOf<T>();
    type.hooks = HooksOf<T>();
    return ComponentType::Add(std::move(type));
}

} // namespace detail

/// Registers a component type under its class name, with its direct base, in its source file.
#define REGISTER_COMPONENT(Type, BaseType)                                                                             \
    static const ComponentType& QY_CONCAT(componentRegistration, __LINE__) =                                           \
        ::detail::RegisterComponent<Type, BaseType>(#Type)
