#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Host/ApplicationHost/IAppHost.h"
#include "Host/TypeNameHelper.h"

namespace Pallix {

/// A new object named after T (without namespaces), carrying a T, put under the host.
template <class T>
T& CreateChild(IAppHostObject& host, HostObjectOptions options = HostObjectOptions::None) {
    SceneObject& object = SceneObject::Create(TypeNameHelper::GetTypeDisplayName(typeid(T), false));
    T& component = object.AddComponent<T>();
    host.AddChild(&object, options);
    return component;
}

} // namespace Pallix
