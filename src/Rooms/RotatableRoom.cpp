/*
 * Builds a closed ring of box colliders once, at start, spaced evenly around the centre. The walls
 * are children of this object and so turn with it, but a later move of _center alone does not
 * shift them.
 */
#include "Rooms/RotatableRoom.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>

REGISTER_COMPONENT(RotatableRoom, Component);

namespace {

/// World units; each wall's height and thickness.
constexpr float WallHeight = 40;
constexpr float WallThickness = 10;

} // namespace

void RotatableRoom::Describe(Fields<RotatableRoom>& fields) {
    fields.Add("_center", &RotatableRoom::_center);
    fields.Add("_wallsNumber", &RotatableRoom::_wallsNumber);
    fields.Add("_radius", &RotatableRoom::_radius);
    fields.Add("_wallsWidth", &RotatableRoom::_wallsWidth);
}

void RotatableRoom::OnStart() {
    const Vector3 centre = _center->Position();
    _walls.clear();
    for (int i = 0; i < _wallsNumber; ++i) {
        SceneObject& wall = SceneObject::Create(fmt::format("Wall-{}", i));
        wall.GetTransform().SetParent(&GetTransform(), true);
        wall.AddComponent<BoxCollider>().SetSize({_wallsWidth, WallHeight, WallThickness});
        wall.SetLayer(WallsLayer);
        float angle = TwoPi / float(_wallsNumber) * float(i);
        // Angles run from +Z towards +X: of 12 walls at radius 12, wall 3 has 90 degrees and
        // stands at (12, 0, 0) from the centre. Turning the box by the same angle points its
        // thickness along the radius.
        wall.GetTransform().SetPositionAndRotation(centre +
                                                       Vector3(std::sin(angle) * _radius, 0, std::cos(angle) * _radius),
                                                   AngleAxis(glm::degrees(angle), Vec3::Up));
        _walls.push_back(&wall);
    }
}
