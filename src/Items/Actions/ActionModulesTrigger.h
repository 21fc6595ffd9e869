#pragma once

#include "Engine/Scene/Component.h"

/// Runs the actions of whatever enters the trigger collider on its object: every action module on the entering
/// collider's own object, in component order.
class ActionModulesTrigger : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};
