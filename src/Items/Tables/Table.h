#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Items/Item.h"

#include <span>
#include <vector>

class BoxCollider;
class Camera;
class ItemsGenerator;
class TargetBox;
class Transform;

/// The table a level is played on: its camera, its work surface, the markers that shape the room goods are dragged
/// in, and the generators that put the order's goods on it. The level flow binds the room to it, initialises it with
/// the order's goods, has it generate them, and destroys what is left when the level ends.
class Table : public Component {
public:
    static void Describe(Fields<Table>& fields);

    Camera* GameplayCamera() const { return _gameplayCamera.Get(); }
    BoxCollider* Surface() const { return _surface.Get(); }
    void SetSurface(Ref<BoxCollider> surface) { _surface = surface; }
    /// Goods are generated as soon as the table and boxes are loaded, before play is shown.
    bool IsItemsPreGeneration() const { return _isItemsPreGeneration; }
    bool IsTapInputAvailable() const { return _isTapInputAvailable; }
    bool IsDragInputAvailable() const { return _isDragInputAvailable; }
    bool IsRoomGeometryNeeded() const { return _isRoomGeometryNeeded; }
    /// Replace the room's own markers when set.
    Transform* TopInputMarkerOverride() const { return _topInputMarkerOverride.Get(); }
    Transform* BottomGeometryMarkerOverride() const { return _bottomGeometryMarkerOverride.Get(); }
    Transform* BottomInputMarkerOverride() const { return _bottomInputMarkerOverride.Get(); }
    /// The boxes that belong to the table itself rather than to the order.
    std::vector<Ref<TargetBox>>& CustomBoxes() { return _customBoxes; }
    std::span<const Ref<TargetBox>> CustomTargetBoxes() const { return _customBoxes; }

    /// The goods on the table, generator by generator.
    virtual std::vector<Ref<Item>> Items() const { return {}; }
    virtual bool IsItemsGenerated() const { return false; }
    virtual int GenerationLayer() const = 0;
    virtual void SetGenerationLayer(int layer) = 0;
    /// Spreads the order's goods (one entry per piece) and trashCount extras over the generators.
    virtual void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) = 0;
    /// Sets the goods out; callback runs once every initialised generator has made its last good.
    virtual void GenerateItems(Callback<> callback) = 0;
    virtual std::vector<Ref<ItemsGenerator>> GetItemsGenerators() const = 0;
    /// Stops the waves still running and destroys every good made.
    virtual void DestroyAllItems() = 0;
    virtual void DestroyCollectedItems() = 0;
    /// Forgets goods without destroying them: they leave with the customer.
    virtual void UnlinkItems(std::span<const Ref<Item>> items) = 0;

private:
    Ref<Camera> _gameplayCamera;
    Ref<BoxCollider> _surface;
    bool _isItemsPreGeneration = false;
    bool _isTapInputAvailable = true;
    bool _isDragInputAvailable = true;
    bool _isRoomGeometryNeeded = true;
    Ref<Transform> _topInputMarkerOverride;
    Ref<Transform> _bottomGeometryMarkerOverride;
    Ref<Transform> _bottomInputMarkerOverride;
    std::vector<Ref<TargetBox>> _customBoxes;
};
