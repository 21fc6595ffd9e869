/*
 * Switches the whole good off, clones the pieces into its place and pushes each body from a blast
 * centre of its own.
 */
#include "Items/Actions/BreakPiecesAction.h"

#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/World.h"

REGISTER_COMPONENT(BreakPiecesAction, BreakBaseAction);

namespace {

/// How far from the good each piece's blast centre may lie: across, and above.
constexpr float CentreSpread = 3;

} // namespace

void BreakPiecesAction::Describe(Fields<BreakPiecesAction>& fields) {
    fields.Add("_brokenTemplate", &BreakPiecesAction::_brokenTemplate);
}

bool BreakPiecesAction::Break() {
    if (isBroken)
        return false;
    isBroken = true;
    Owner().SetActive(false);

    Transform& good = GetTransform();
    const Vector3 centre = good.Position();
    ClonePlacement placement;
    // Placed beside the good rather than under it, as children of an inactive object would not
    // show.
    placement.parent = good.Parent();
    placement.position = centre;
    placement.rotation = good.Rotation();
    SceneObject& pieces = World::Current().Clone(*_brokenTemplate, placement);

    Random& random = Random::Shared();
    for (Rigidbody* body : pieces.GetComponentsInChildren<Rigidbody>(true)) {
        // A centre per piece sends the pieces different ways. The farthest, (3, 3, 3), lies about
        // 5.2 units from the good's position, still within the blast's reach of 6.
        const float x = random.Range(-CentreSpread, CentreSpread);
        const float y = random.Range(0.0f, CentreSpread);
        const float z = random.Range(-CentreSpread, CentreSpread);
        body->AddExplosionForce(ExplosionForce, centre + Vector3(x, y, z), ExplosionRadius);
    }
    return true;
}
