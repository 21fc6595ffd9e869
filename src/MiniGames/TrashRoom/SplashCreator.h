#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

class ParticleSystem;

/// A surface that a thrown good of a colour splashes on: a copy of the splatter effect, tinted with the good's
/// colour, plays where the good hit, pinned flat to the surface.
class SplashCreator : public Component {
public:
    static void Describe(Fields<SplashCreator>& fields);

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<ParticleSystem> _splatterVfx;
    /// Each non-zero axis pins the splash's local position on that axis.
    Vector3 _surface{0};
    /// Euler degrees of the splash's local rotation.
    Vector3 _rotation{0};
    float _width = 1; ///< the trails' width multiplier
};
