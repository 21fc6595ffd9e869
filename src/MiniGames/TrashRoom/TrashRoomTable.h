#pragma once

#include "Engine/Math/Guid.h"
#include "Items/Tables/SingleGeneratorTable.h"

#include <vector>

class DragBowArea;
class SceneObject;
class TakeDropAction;

/// The trash room's table: it pours a good and its spoiled twin several times over, each good loads into the
/// slingshot on a tap, and whatever lands in the bin counts for it. It shows no hints.
class TrashRoomTable : public SingleGeneratorTable {
public:
    static void Describe(Fields<TrashRoomTable>& fields);

    /// The obstacles that the flight preview bounces off.
    const std::vector<Ref<SceneObject>>& PhysicsObjects() const { return _physicsObjects; }
    DragBowArea* DragArea() const { return _dragArea.Get(); }
    const Guid& TargetId() const { return _targetId; }

    /// The last target is the kind the bin wants, as many times as the settings say; the generator pours the whole
    /// list that many times, with no other goods. trashCount is not used.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    TutorialTableModule* TutorialModule() override { return nullptr; }

protected:
    /// Every good counts for the bin, whatever it shows, and is loaded into the sling by a tap.
    void OnItemGenerated(Item& item) override;

private:
    void OnTook(TakeDropAction& action);

    Ref<DragBowArea> _dragArea;
    std::vector<Ref<SceneObject>> _physicsObjects;
    Guid _targetId;
};
