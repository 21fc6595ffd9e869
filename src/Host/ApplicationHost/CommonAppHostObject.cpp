#include "Host/ApplicationHost/CommonAppHostObject.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Pallix::ApplicationHost {

REGISTER_COMPONENT(CommonAppHostObject, Component);

void CommonAppHostObject::AddChild(Ref<SceneObject> object, HostObjectOptions options) {
    SceneObject* child = object.Get();
    if (!child)
        return;
    SceneObject* parent = HasFlag(options, HostObjectOptions::AlwaysAlive) ? _alwaysAlive.Get() : &Owner();
    if (parent)
        child->GetTransform().SetParent(&parent->GetTransform(), false);
}

} // namespace Pallix::ApplicationHost
