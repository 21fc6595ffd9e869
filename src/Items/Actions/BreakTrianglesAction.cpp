/*
 * Latches isBroken as its base does, then adds a TriangleExplosion to the good to split the mesh.
 */
#include "Items/Actions/BreakTrianglesAction.h"

#include "Engine/Scene/SceneObject.h"
#include "Items/Utilities/TriangleExplosion.h"

REGISTER_COMPONENT(BreakTrianglesAction, BreakBaseAction);

bool BreakTrianglesAction::Break() {
    if (isBroken)
        return false;
    isBroken = true;
    Owner().AddComponent<TriangleExplosion>().SplitMesh(true);
    return true;
}
