#pragma once

#include "Engine/Scene/Component.h"
#include "Host/ApplicationHost/IAppHost.h"

namespace Pallix::ApplicationHost {

/// The component on the host's object "Pallix.AppHost". It keeps the second root, "Pallix.AppHost.AlwaysAlive",
/// for the children that must outlive everything else.
class CommonAppHostObject : public Component, public IAppHostObject {
public:
    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }
    void StopRoutine(RoutineHandle routine) override { Component::StopRoutine(routine); }
    void AddChild(Ref<SceneObject> object, HostObjectOptions options) override;

    void SetAlwaysAliveRoot(SceneObject& root) { _alwaysAlive = &root; }

private:
    Ref<SceneObject> _alwaysAlive;
};

} // namespace Pallix::ApplicationHost
