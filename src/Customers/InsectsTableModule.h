#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

class Area;
class Insect;
class SceneObject;
class Transform;

/// The insects of a table: it chooses once whether the table gets cockroaches or spiders, and spawns them into the
/// table's areas, each wandering in the area it was spawned for.
class InsectsTableModule : public Component {
public:
    static void Describe(Fields<InsectsTableModule>& fields);

    enum class InsectType : int32_t {
        Random = 0,
        Cockroaches = 1,
        Spiders = 2,
    };

    /// An insect at a random point of the area at index zone; nullptr for an index outside the areas.
    Insect* SpawnOn(int zone);
    /// An insect in the area at index area, at position (world) or else at a random point of it; nullptr for an
    /// index outside the areas.
    Insect* Spawn(int area, std::optional<Vector3> position = std::nullopt);
    /// An insect for the area at index area that comes in at the spawn point nearest to a random point of it, or
    /// at that point when the table has no spawn points; nullptr for an index outside the areas.
    Insect* SpawnTo(int area);
    /// An insect wandering in area: at a random point of it when spawnInZone is set or the table has no spawn
    /// points, else at the spawn point nearest to such a point.
    Insect* SpawnTo(Ref<::Area> area, bool spawnInZone);
    /// The world position of the spawn point nearest to target; the earlier wins a tie. The target itself when
    /// there is no spawn point.
    Vector3 GetNearestSpawnPositionTo(Vector3 target) const;
    /// count insects in every area, area by area.
    void MassSpawn(int count);

    /// The template spawned on this table; empty when the designer left it out.
    Insect* SelectedInsect() const { return _selectedInsect.Get(); }
    const std::vector<Ref<::Area>>& Areas() const { return _areas; }

protected:
    void OnCreate() override;

private:
    bool IsArea(int index) const { return index >= 0 && size_t(index) < _areas.size(); }
    bool HasSpawnPoints() const;
    Insect* SpawnAt(Ref<::Area> area, Vector3 position);

    std::vector<Ref<SceneObject>> _areaObjects;
    Ref<Insect> _cockroach;
    Ref<Insect> _spider;
    std::vector<Ref<Transform>> _spawnPoints;

    Ref<Insect> _selectedInsect;
    std::vector<Ref<::Area>> _areas;
};
