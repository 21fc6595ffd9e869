/*
 * Chooses one insect template and gathers the table's areas in OnCreate, then clones that template
 * on demand. The public spawn methods differ only in how they find the area and the starting
 * point; all of them end in SpawnAt, which makes the copy, ties it to its area and sets it
 * walking. Nothing can be spawned by index before OnCreate has filled the area list.
 */
#include "Customers/InsectsTableModule.h"

#include "Customers/Insect.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Utilities/Components/Area.h"
#include "Utilities/Random.h"

#include <limits>

REGISTER_COMPONENT(InsectsTableModule, Component);
REGISTER_ENUM(InsectsTableModule::InsectType, {"Random", 0}, {"Cockroaches", 1}, {"Spiders", 2});

void InsectsTableModule::Describe(Fields<InsectsTableModule>& fields) {
    fields.Add("_areaObjects", &InsectsTableModule::_areaObjects);
    fields.Add("_cockroach", &InsectsTableModule::_cockroach);
    fields.Add("_spider", &InsectsTableModule::_spider);
    fields.Add("_spawnPoints", &InsectsTableModule::_spawnPoints);
}

void InsectsTableModule::OnCreate() {
    // A forced type wins without a look at the spider setting. Otherwise spiders need both the
    // setting and the coin, so with the setting off the choice is always the cockroach.
    const InsectType forced = GameSaveData::Instance().ForcedInsectsType();
    if (forced != InsectType::Random)
        _selectedInsect = forced == InsectType::Cockroaches ? _cockroach : _spider;
    else
        _selectedInsect =
            GameSettings::RequireInstance().IsSpidersEnabled() && Quib::Random::FlipCoin() ? _spider : _cockroach;
    // Indices count areas, not objects: if the first object holds two areas, the second object's
    // first area has index 2. Objects that are gone take up no index.
    for (const Ref<SceneObject>& object : _areaObjects)
        if (SceneObject* live = object.Get())
            for (::Area* area : live->GetComponents<::Area>())
                _areas.push_back(area);
}

Insect* InsectsTableModule::SpawnOn(int zone) {
    if (!IsArea(zone))
        return nullptr;
    return Spawn(zone);
}

Insect* InsectsTableModule::Spawn(int area, std::optional<Vector3> position) {
    // An index in range is not enough, since the area behind it may be gone.
    if (!IsArea(area) || !_areas[size_t(area)])
        return nullptr;
    const Ref<::Area>& zone = _areas[size_t(area)];
    // value_or evaluates its argument either way, so a random point is drawn even when a position
    // is given.
    return SpawnAt(zone, position.value_or(zone->GetGlobalPosition()));
}

Insect* InsectsTableModule::SpawnTo(int area) {
    if (!IsArea(area) || !_areas[size_t(area)])
        return nullptr;
    if (!HasSpawnPoints())
        return SpawnOn(area);
    return Spawn(area, GetNearestSpawnPositionTo(_areas[size_t(area)]->GetGlobalPosition()));
}

Insect* InsectsTableModule::SpawnTo(Ref<::Area> area, bool spawnInZone) {
    if (!area)
        return nullptr;
    const Vector3 point = area->GetGlobalPosition();
    return SpawnAt(area, spawnInZone || !HasSpawnPoints() ? point : GetNearestSpawnPositionTo(point));
}

Vector3 InsectsTableModule::GetNearestSpawnPositionTo(Vector3 target) const {
    std::optional<Vector3> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Transform>& point : _spawnPoints)
        if (Transform* live = point.Get()) {
            const float distance = glm::length(live->Position() - target);
            // The strict comparison lets the earlier point win a tie: distances 3, 2, 2 choose the
            // second.
            if (distance < best) {
                best = distance;
                nearest = live->Position();
            }
        }
    return nearest.value_or(target);
}

void InsectsTableModule::MassSpawn(int count) {
    for (int area = 0; area < int(_areas.size()); ++area)
        for (int i = 0; i < count; ++i)
            SpawnOn(area);
}

bool InsectsTableModule::HasSpawnPoints() const {
    // Entries whose transform is gone do not count, in step with the search for the nearest point.
    return std::ranges::any_of(_spawnPoints, [](const Ref<Transform>& point) { return bool(point); });
}

Insect* InsectsTableModule::SpawnAt(Ref<::Area> area, Vector3 position) {
    const Insect* original = _selectedInsect.Get();
    if (!original)
        return nullptr;
    ClonePlacement placement;
    placement.parent = &GetTransform();
    Insect& insect = World::Current().Clone(*original, placement);
    // The copy must already hang under this table, because SetZone records the current parent as
    // its home. Walking starts last, once both the zone and the starting position are set.
    insect.SetZone(area);
    insect.GetTransform().SetPosition(position);
    insect.StartMoving();
    return &insect;
}
