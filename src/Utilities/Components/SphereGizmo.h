#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

/// A marker for the designers' tools. In the game it removes itself as soon as it is created.
class SphereGizmo : public Component {
public:
    static void Describe(Fields<SphereGizmo>& fields);

protected:
    void OnCreate() override;

private:
    float _size = 0.1f;
    Color _color{1.0f, 0.0f, 1.0f, 1.0f};
};
