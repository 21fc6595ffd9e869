#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A behaviour of type T with the fields of its described class D read from json.
template <class T, class D = T>
std::shared_ptr<StateBehaviour> Configured(const char* json) {
    auto behaviour = std::make_shared<T>();
    EXPECT_EQ(FromJson(static_cast<D&>(*behaviour), json), "");
    return behaviour;
}

/// A world for state behaviours: animators whose state "On" carries one behaviour, beside a state "Off" to leave it
/// for.
class StateBehaviourWorld : public TestWorld {
protected:
    static AnimatorParameter ParameterOf(std::string name, ParameterType type) {
        AnimatorParameter parameter;
        parameter.name = std::move(name);
        parameter.type = type;
        return parameter;
    }

    /// An animator on a new object of that name, with these parameters.
    Animator& MakeAnimator(std::shared_ptr<StateBehaviour> behaviour, std::vector<AnimatorParameter> parameters,
                           const char* name) {
        AnimatorController& controller = *controllers.emplace_back(std::make_unique<AnimatorController>());
        controller.parameters = std::move(parameters);
        controller.layers.emplace_back();
        AnimatorState off, on;
        off.name = "Off";
        on.name = "On";
        on.behaviours = {std::move(behaviour)};
        controller.layers[0].machine.states = {off, on};
        Animator& animator = SceneObject::Create(name).AddComponent<Animator>();
        animator.SetController(&controller);
        Step();
        return animator;
    }
    /// Leaves "On" for "Off" and enters it again, a frame each.
    void EnterOn(Animator& animator) {
        animator.Play("Off");
        Step();
        animator.Play("On");
        Step();
    }

    std::vector<std::unique_ptr<AnimatorController>> controllers;
};
