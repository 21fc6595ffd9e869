#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Quib {

/// Tells others when its object is enabled, disabled or destroyed: first the specific event, then OnStateChanged.
/// Destroying an active object reports it disabled first, then destroyed.
class StateChangeDetector : public Component {
public:
    /// Flags, so that listeners can filter by a set.
    enum class State { Enabled = 1, Disabled = 2, Destroyed = 4 };

    Event<SceneObject&, State> OnStateChanged;
    Event<SceneObject&> OnEnabled;
    Event<SceneObject&> OnDisabled;
    Event<SceneObject&> OnDestroyed;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Quib
