#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// How the hand anchors are marked for the designer: boxes of this size and colour. Nothing at run time.
class HandedContainersAnchorsGizmos : public Component {
public:
    static void Describe(Fields<HandedContainersAnchorsGizmos>& fields);

private:
    Vector3 _size{0.3f, 0.3f, 0.3f};
    Color _color = Color::White;
};
