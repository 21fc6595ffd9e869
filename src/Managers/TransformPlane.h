#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

/// A plane through three scene points, which the designer places as three transforms.
class TransformPlane : public Component {
public:
    static void Describe(Fields<TransformPlane>& fields);

    /// Whether all three transforms are set.
    bool IsInited() const { return _a && _b && _c; }
    /// World positions of the three points; each throws when its transform is missing.
    Vector3 A() const { return _a->Position(); }
    Vector3 B() const { return _b->Position(); }
    Vector3 C() const { return _c->Position(); }
    Vector3 BA() const { return A() - B(); }
    Vector3 CB() const { return B() - C(); }
    Vector3 AC() const { return C() - A(); }

private:
    Ref<Transform> _a;
    Ref<Transform> _b;
    Ref<Transform> _c;
};
