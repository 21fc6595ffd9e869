#pragma once

#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/ComponentType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

class Animator;
class StateBehaviourType;

/// Game code that an animator calls as its states play. A controller holds one described instance per place it
/// sits; each animator makes its own copies of them when it binds, so their state belongs to one animator. A
/// behaviour on a state hears that state; one on a machine hears every state inside it and the machine's own entry
/// and exit. Register each class with REGISTER_STATE_BEHAVIOUR in its source file.
class StateBehaviour : public Object {
public:
    ~StateBehaviour() override;

    const StateBehaviourType& Type() const;
    /// A new behaviour of the same type with the listed fields copied.
    std::unique_ptr<StateBehaviour> Instantiate(CloneContext& context) const;

    /// Once, after the animator made this copy.
    virtual void OnCreate(Animator& animator) {}
    /// When play switches to the state, after the exit of the state it leaves; or when a fade into it begins.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    /// Each step while the state plays, also while it fades in or out, after the step's transitions.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    /// When the state stops playing: as play switches away, or when a fade out of it ends.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
    /// When play moves into the machine from outside it; machinePath is "Layer.Machine".
    virtual void OnStateMachineEnter(Animator& animator, std::string_view machinePath) {}
    /// When play moves out of the machine.
    virtual void OnStateMachineExit(Animator& animator, std::string_view machinePath) {}

private:
    friend class StateBehaviourType;
    const StateBehaviourType* _type = nullptr;
};

/// A registered behaviour class: its name in content, its base, a factory and its fields (its bases' first).
class StateBehaviourType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void);
    std::function<std::unique_ptr<StateBehaviour>()> create; ///< empty for abstract classes
    std::function<void(FieldList&)> describe;

    const FieldList& Fields() const;
    const StateBehaviourType* Base() const;
    /// A new behaviour of this type with default fields, or nullptr for abstract ones.
    std::unique_ptr<StateBehaviour> Make() const;

    static const StateBehaviourType* Find(std::string_view name);
    static const StateBehaviourType* Find(std::type_index type);
    static const StateBehaviourType& Add(StateBehaviourType type);

private:
    mutable std::optional<FieldList> _fields;
};

namespace detail {

template <class T, class Base>
const StateBehaviourType& RegisterStateBehaviour(const char* name) {
    static_assert(std::is_base_of_v<StateBehaviour, T>);
    StateBehaviourType type;
    type.name = name;
    type.type = typeid(T);
    type.base = std::is_same_v<Base, StateBehaviour> ? std::type_index(typeid(void)) : std::type_index(typeid(Base));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        type.create = [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); };
    type.describe = [](FieldList& list) {
        if constexpr (DeclaresDescribe<T, Base>()) {
            ::Fields<T> fields(list);
            T::Describe(fields);
        }
    };
    return StateBehaviourType::Add(std::move(type));
}

} // namespace detail

/// Registers a state behaviour class under its class name, with its direct base, in its source file.
#define REGISTER_STATE_BEHAVIOUR(Type, BaseType)                                                                       \
    static const StateBehaviourType& QY_CONCAT(stateBehaviourRegistration, __LINE__) =                                 \
        detail::RegisterStateBehaviour<Type, BaseType>(#Type)

/// In content a behaviour is an object naming its class in "type", beside its fields:
/// {"type": "ChooseVariant", "_parameter": "Idle"}.
template <>
struct FieldCodec<std::shared_ptr<StateBehaviour>> {
    static bool Read(std::shared_ptr<StateBehaviour>& value, JsonView json, ReadContext& context);
    static void Write(const std::shared_ptr<StateBehaviour>& value, JsonOut out, WriteContext& context);
    static void Copy(std::shared_ptr<StateBehaviour>& target, const std::shared_ptr<StateBehaviour>& source,
                     CloneContext& context);
};
