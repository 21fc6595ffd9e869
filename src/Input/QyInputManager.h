#pragma once

#include "Framework/Singletons/Singleton.h"
#include "Input/IDragRoom.h"
#include "Input/Processors/IDragProcessor.h"
#include "Items/Services/IItemDragInput.h"

#include <memory>
#include <optional>
#include <vector>

/// The scene's drag input: the drag modules of goods hand it the pointer's points on the items drag plane, and
/// its active drag processor moves the grabbed body in the physics steps. It also keeps the room's drag limits as
/// seen on the screen. Levels switch the processor, the plane and the grab anchor for their mini-game, and
/// ResetToDefaults brings them back.
class QyInputManager : public ZorvTools::Singleton<QyInputManager>, public IItemDragInput {
public:
    /// Index of each processor in DragProcessors.
    enum class Processor : int32_t { TouchPoint = 0, Anchored = 1, Magnet = 2, Bow = 3 };

    static void Describe(Fields<QyInputManager>& fields);
    /// The scene's manager, or nullptr.
    using ZorvTools::Singleton<QyInputManager>::Instance;

    /// The active processor; valid while the manager is enabled.
    IDragProcessor& DragProcessor() const { return *_dragProcessors[size_t(_activeProcessorIdx)]; }
    /// In the order of Processor; built anew each time the manager is enabled.
    const std::vector<std::unique_ptr<IDragProcessor>>& DragProcessors() const { return _dragProcessors; }

    /// Worked out on first read, and again when the shift or the direction is written.
    Plane ItemsDragPlane() override;
    void RefreshItemsDragPlane();
    /// World units.
    float DragPlaneShift() const { return _dragPlaneShift; }
    void SetDragPlaneShift(float shift);
    /// Floor: horizontal, at the height of the shift; Camera: facing the camera, the shift ahead of it along world x.
    PlaneDirection DragPlaneDirection() const override { return _dragPlaneDirection; }
    void SetDragPlaneDirection(PlaneDirection direction);
    /// World units added to the height of every moved point; 0 for anchored and magnet drags.
    float GrabAnchor() const { return _grabAnchor; }
    void SetGrabAnchor(float anchor) override { _grabAnchor = anchor; }
    void ResetGrabAnchor() override { _grabAnchor = _defaultGrabAnchor; }
    /// Takes the designer's shift again without working out the plane again.
    void ResetDragPlaneShift() { _dragPlaneShift = _defaultDragPlaneShift; }

    std::span<const Vector3> DragBounds() const override { return _dragBounds; }
    /// The room bound by InitWith, or nullptr.
    IDragRoom* Room() const;

    /// Negative, current or out-of-range indices change nothing; otherwise the active processor is told to stop
    /// and the new one to start.
    void SetActiveProcessor(int idx) override;
    /// The active processor afterwards.
    IDragProcessor& SetActiveProcessor(Processor type);

    /// Binds a table's room (a component); with createGeometry works out its drag limits on the screen, else clears
    /// the room's built bounds and keeps the previous limits.
    void InitWith(IDragRoom& room, bool createGeometry);
    /// Projects the room's drag limits to the screen through its camera.
    void CalculateRoomGeometry();
    /// Floor plane, default shift, touch-point processor and default grab anchor. The plane keeps the shift it had
    /// until the next InitWith or shift or direction write.
    void ResetToDefaults();

    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint, bool muteFeedback) override;
    /// Lifts the point by the grab anchor.
    void Move(Vector3 position) override;
    void Free() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    PlaneDirection _dragPlaneDirection = PlaneDirection::Floor;
    float _dragPlaneShift = 7.5f;
    float _grabAnchor = 0.5f;
    std::vector<std::unique_ptr<IDragProcessor>> _dragProcessors;
    Ref<Component> _singleViewRoom;
    std::vector<Vector3> _dragBounds; ///< screen points: top left, bottom left, bottom right, top right
    std::optional<Plane> _itemsDragPlane;
    int _activeProcessorIdx = 0;
    float _defaultDragPlaneShift = 7.5f;
    float _defaultGrabAnchor = 0.5f;
};
