#pragma once

#include "Items/Actions/BreakBaseAction.h"

class SceneObject;

/// Replaces its good by a copy of the broken pieces' template, whose bodies fly apart.
class BreakPiecesAction : public BreakBaseAction {
public:
    /// The push on each piece, and the reach of the blast in world units.
    static constexpr float ExplosionForce = 10;
    static constexpr float ExplosionRadius = 6;

    static void Describe(Fields<BreakPiecesAction>& fields);

    bool Break() override;

private:
    Ref<SceneObject> _brokenTemplate;
};
