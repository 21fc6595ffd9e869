#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Quib {

/// Reports its object switching on (true) and off (false).
class StatusEventSender : public Component {
public:
    Event<SceneObject&, bool> StatusChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quib
