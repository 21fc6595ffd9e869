/*
 * Routes drag calls and physics steps to one of four interchangeable processors and works out the
 * plane and screen limits that drags use. OnEnable builds the processors and starts the first; a
 * switch stops the current one before starting the next, so just one is initialised at a time.
 * InitWith binds a room, whose camera then serves for both the plane and the projected limits. The
 * plane is cached, and changes to its inputs show only after a refresh.
 */
#include "Input/QyInputManager.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Input/Processors/AnchoredDragProcessor.h"
#include "Input/Processors/BowDragProcessor.h"
#include "Input/Processors/MagnetDragProcessor.h"
#include "Input/Processors/TouchPointDragProcessor.h"
#include "Items/Item.h"
#include "Items/Services/IPlayCamera.h"

REGISTER_ENUM(QyInputManager::Processor, {"TouchPoint", 0}, {"Anchored", 1}, {"Magnet", 2}, {"Bow", 3});
REGISTER_COMPONENT(ZorvTools::Singleton<QyInputManager>, Component);
REGISTER_COMPONENT(QyInputManager, ZorvTools::Singleton<QyInputManager>);

void QyInputManager::Describe(Fields<QyInputManager>& fields) {
    fields.Add("_dragPlaneDirection", &QyInputManager::_dragPlaneDirection);
    fields.Add("_dragPlaneShift", &QyInputManager::_dragPlaneShift);
    fields.Add("_grabAnchor", &QyInputManager::_grabAnchor);
    // The defaults are not designer input: OnCreate overwrites them with the values of the fields
    // above.
    fields.Hidden("_defaultDragPlaneShift", &QyInputManager::_defaultDragPlaneShift);
    fields.Hidden("_defaultGrabAnchor", &QyInputManager::_defaultGrabAnchor);
}

void QyInputManager::OnCreate() {
    // Levels change the working values later, so the starting ones are kept here for the resets.
    _defaultDragPlaneShift = _dragPlaneShift;
    _defaultGrabAnchor = _grabAnchor;
}

void QyInputManager::OnEnable() {
    _dragProcessors.clear();
    // The order must match the values of Processor, which are used as indices into this list.
    _dragProcessors.push_back(std::make_unique<TouchPointDragProcessor>());
    _dragProcessors.push_back(std::make_unique<AnchoredDragProcessor>());
    _dragProcessors.push_back(std::make_unique<MagnetDragProcessor>());
    _dragProcessors.push_back(std::make_unique<BowDragProcessor>());
    // Enabling starts with touch point again, whichever processor was active before.
    _activeProcessorIdx = 0;
    _dragProcessors.front()->Init();
}

void QyInputManager::OnDisable() {
    // Only the active processor has been initialised, so it alone needs stopping.
    if (!_dragProcessors.empty())
        DragProcessor().Deinit();
}

void QyInputManager::OnPhysicsStep() {
    if (!_dragProcessors.empty())
        DragProcessor().PhysicsStep();
}

Plane QyInputManager::ItemsDragPlane() {
    if (!_itemsDragPlane)
        RefreshItemsDragPlane();
    return *_itemsDragPlane;
}

void QyInputManager::RefreshItemsDragPlane() {
    if (_dragPlaneDirection == PlaneDirection::Floor) {
        // With a shift of 7.5 this is the horizontal plane at y = 7.5.
        _itemsDragPlane = Plane(Vec3::Up, Vector3(0, _dragPlaneShift, 0));
        return;
    }
    IDragRoom* room = Room();
    Camera* camera = room ? room->GetCamera() : nullptr;
    // The room's own camera comes first; the play camera stands in when no room is bound or the
    // room has none.
    if (!camera)
        if (IPlayCamera* play = IPlayCamera::Instance())
            camera = play->GetCamera();
    if (!camera) {
        // Nothing to face yet; the next bind or write works it out again.
        if (!_itemsDragPlane)
            _itemsDragPlane = Plane();
        return;
    }
    const Transform& eye = camera->GetTransform();
    // The shift runs along world x, not along the view, so its effect on the distance depends on
    // where the camera faces.
    _itemsDragPlane = Plane(eye.Forward(), eye.Position() + Vector3(_dragPlaneShift, 0, 0));
}

void QyInputManager::SetDragPlaneShift(float shift) {
    _dragPlaneShift = shift;
    RefreshItemsDragPlane();
}

void QyInputManager::SetDragPlaneDirection(PlaneDirection direction) {
    _dragPlaneDirection = direction;
    RefreshItemsDragPlane();
}

IDragRoom* QyInputManager::Room() const {
    // The reference is kept as a Component, so the interface is recovered by a cast; an unbound or
    // destroyed room gives nullptr.
    return dynamic_cast<IDragRoom*>(_singleViewRoom.Get());
}

void QyInputManager::SetActiveProcessor(int idx) {
    // Negative values are ruled out before the cast to size_t, which would make them huge. Before
    // the first enable the list is empty, so every index is refused and DragProcessor is not read.
    if (idx < 0 || idx == _activeProcessorIdx || size_t(idx) >= _dragProcessors.size())
        return;
    // DragProcessor reads the index, so the old processor must be stopped before the index
    // changes. The bow, for one, hands physics stepping back to the engine here.
    DragProcessor().Deinit();
    _activeProcessorIdx = idx;
    DragProcessor().Init();
}

IDragProcessor& QyInputManager::SetActiveProcessor(Processor type) {
    SetActiveProcessor(int(type));
    return DragProcessor();
}

void QyInputManager::InitWith(IDragRoom& room, bool createGeometry) {
    _singleViewRoom = dynamic_cast<Component*>(&room);
    // The room is bound first because a camera-facing plane is taken from its camera.
    RefreshItemsDragPlane();
    if (createGeometry)
        CalculateRoomGeometry();
    else
        room.ClearBounds();
}

void QyInputManager::CalculateRoomGeometry() {
    IDragRoom* room = Room();
    if (!room)
        return;
    room->CalculateBounds(false);
    Camera* camera = room->GetCamera();
    // Without a camera the room's bounds are still worked out, but the screen limits keep their
    // previous values.
    if (!camera)
        return;
    const std::array<Vector3, 4> limits = room->DragLimitCorners();
    _dragBounds = {
        camera->WorldToScreen(limits[IDragRoom::TopLeft]),
        camera->WorldToScreen(limits[IDragRoom::BottomLeft]),
        camera->WorldToScreen(limits[IDragRoom::BottomRight]),
        camera->WorldToScreen(limits[IDragRoom::TopRight]),
    };
}

void QyInputManager::ResetToDefaults() {
    _dragPlaneDirection = PlaneDirection::Floor;
    RefreshItemsDragPlane();
    _dragPlaneShift = _defaultDragPlaneShift;
    // Does nothing if touch point is already active, so a drag in progress there is not
    // interrupted.
    SetActiveProcessor(int(Processor::TouchPoint));
    _grabAnchor = _defaultGrabAnchor;
}

void QyInputManager::Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint, bool muteFeedback) {
    if (!_dragProcessors.empty())
        DragProcessor().Grab(body, position, grabPoint);
    if (!muteFeedback)
        Item::PlayGrabFeedback();
}

void QyInputManager::Move(Vector3 position) {
    // Only moves are lifted; Grab passes its position on unchanged. With an anchor of 0.5, a point
    // at y = 7.5 is handed on at y = 8.
    if (!_dragProcessors.empty())
        DragProcessor().Move(position + Vector3(0, _grabAnchor, 0));
}

void QyInputManager::Free() {
    if (!_dragProcessors.empty())
        DragProcessor().Free();
    Item::PlayReleaseFeedback();
}
