/*
 * Each update adds _speed about z: at -0.1, 600 updates turn -60 degrees.
 */
#include "Framework/UI/Rotator.h"

#include "Engine/Scene/Transform.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(Rotator, Component);

void Rotator::OnUpdate() {
    GetTransform().Rotate({0.0f, 0.0f, _speed});
}

} // namespace ZorvTools::UI
