/*
 * Follows each pointer from frame to frame and turns its hits and transitions into handler calls.
 * For each pointer, Run casts, places the record, updates the hover, then presses or moves, and
 * releases last; the later steps read the position and hovered object that the earlier ones
 * stored. Handlers run in the middle of this and may destroy objects, so targets are held as Refs
 * and looked up again before each delivery. The last click is shared by all pointers, while the
 * rest of a press lives in its own Pointer.
 */
#include "Engine/Input/PointerDispatch.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace {

/// Presses on the same object closer together than this count as one series of clicks; real seconds.
constexpr double ClickSeriesSeconds = 0.3;

// Rank decides first, then camera order, and distance only between equals: a hit at distance 50
// from a camera of order 2 beats one at distance 5 from order 1. A hit without a camera counts as
// order 0.
bool InFront(const PointerHit& hit, const PointerHit& other) {
    if (hit.rank != other.rank)
        return hit.rank > other.rank;
    Camera* camera = hit.camera.Get();
    Camera* otherCamera = other.camera.Get();
    float order = camera ? camera->Order() : 0.0f;
    float otherOrder = otherCamera ? otherCamera->Order() : 0.0f;
    if (order != otherOrder)
        return order > otherOrder;
    return hit.distance < other.distance;
}

// Gives the nearest object with a handler of any of the four drag kinds. FindPointerTarget starts
// at the object itself, so getting the same object back means the handler is there and not on an
// ancestor. A child that handles only end drag therefore takes the whole drag from its parent.
SceneObject* FindDragTarget(SceneObject* object) {
    for (; object; object = object->Parent())
        for (PointerEventKind kind : {PointerEventKind::PotentialDrag, PointerEventKind::BeginDrag,
                                      PointerEventKind::Drag, PointerEventKind::EndDrag})
            if (FindPointerTarget(object, kind) == object)
                return object;
    return nullptr;
}

void Deliver(const Ref<SceneObject>& target, PointerEventKind kind, PointerEvent& event) {
    if (SceneObject* object = target.Get())
        detail::DeliverPointerEvent(*object, kind, event);
}

} // namespace

void PointerDispatch::AddRaycaster(IRaycaster& raycaster) {
    for (const Raycaster& entry : _raycasters)
        if (entry.raycaster == &raycaster)
            return;
    Raycaster entry{&raycaster, std::nullopt};
    // The handle lets Run and Cast notice that the raycaster has died without touching the pointer
    // to it.
    if (auto* object = dynamic_cast<const Object*>(&raycaster))
        entry.owner = object->Handle();
    _raycasters.push_back(entry);
}

void PointerDispatch::RemoveRaycaster(IRaycaster& raycaster) {
    std::erase_if(_raycasters, [&](const Raycaster& entry) { return entry.raycaster == &raycaster; });
}

void PointerDispatch::Run(std::span<const PointerFrame> pointers, bool on, float dragThreshold) {
    std::erase_if(_raycasters, [](const Raycaster& entry) { return entry.owner && !entry.owner->IsAlive(); });

    bool cancelling = !on || _cancelPending;
    // Cleared before any handler runs, so a CancelPresses call made during this Run is kept for
    // the next one.
    _cancelPending = false;
    if (cancelling) {
        for (auto& [id, pointer] : _pointers) {
            if (pointer.pressing)
                Release(pointer, true);
            Leave(pointer);
        }
        // With the events still on, the loop below takes the mouse up again in this same frame,
        // while a finger still down has no Pressed transition and is skipped until it goes down
        // anew.
        _pointers.clear();
        if (!on)
            return;
    }

    std::vector<int> seen;
    for (const PointerFrame& frame : pointers) {
        auto found = _pointers.find(frame.id);
        if (found == _pointers.end()) {
            // A touch is followed from its press; one that went down while the events were off waits for its
            // release. The mouse is followed as soon as it is seen.
            if (frame.id != 0 && frame.transition != PointerTransition::Pressed)
                continue;
            found = _pointers.emplace(frame.id, Pointer{}).first;
            found->second.record.pointerId = frame.id;
            found->second.lastPosition = frame.position;
        }
        seen.push_back(frame.id);
        Pointer& pointer = found->second;

        std::optional<PointerHit> hit = Cast(frame.id, frame.position);
        Place(pointer, frame.position, hit);
        Hover(pointer, hit);
        if (frame.transition == PointerTransition::Pressed) {
            if (!pointer.pressing)
                Press(pointer, hit);
        } else if (pointer.pressing) {
            // Runs on the release frame too, so a quick flick that crosses the threshold just as
            // it lifts still gets begin drag and drag, then up and end drag, and no click.
            Move(pointer, dragThreshold);
        }
        bool ends = frame.transition == PointerTransition::Released || frame.transition == PointerTransition::Cancelled;
        if (ends && pointer.pressing)
            Release(pointer, frame.transition == PointerTransition::Cancelled);
        // A lifted touch is over nothing, so it exits and is forgotten; the mouse stays and keeps
        // hovering.
        if (ends && frame.id != 0) {
            Leave(pointer);
            _pointers.erase(frame.id);
        }
    }

    // A followed pointer missing from this frame's list is treated as cancelled, so its handlers
    // still get their up, end drag and exit.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        if (it->second.pressing)
            Release(it->second, true);
        Leave(it->second);
        it = _pointers.erase(it);
    }
}

void PointerDispatch::EndedByCode(const PointerEvent& record) {
    if (record.press == 0)
        return;
    // Matched by press number, not pointer id, so a record kept from press 7 cannot end the drag
    // of press 8 by the same finger.
    for (auto& [id, pointer] : _pointers)
        if (pointer.pressing && pointer.record.press == record.press)
            pointer.dragOver = true;
}

const PointerEvent* PointerDispatch::Record(int pointerId) const {
    auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? nullptr : &found->second.record;
}

std::optional<int> PointerDispatch::WorldHolder() const {
    for (auto& [id, pointer] : _pointers)
        if (pointer.pressing && pointer.holdsWorldObject)
            return id;
    return std::nullopt;
}

std::optional<PointerHit> PointerDispatch::Cast(int pointerId, Vector2 position) {
    std::optional<int> holder = WorldHolder();
    bool worldTaken = holder && *holder != pointerId;
    std::optional<PointerHit> best;
    // A copy, so the loop stays valid if a raycast adds or removes raycasters. Owners are checked
    // again below because handlers may have run since Run dropped the dead ones.
    std::vector<Raycaster> raycasters = _raycasters;
    for (const Raycaster& entry : raycasters) {
        if (entry.owner && !entry.owner->IsAlive())
            continue;
        std::optional<PointerHit> hit = entry.raycaster->Raycast(position);
        if (!hit || !hit->object || (worldTaken && hit->worldObject))
            continue;
        // On a full tie the earlier hit stays, so the raycaster added first wins.
        if (!best || InFront(*hit, *best))
            best = hit;
    }
    return best;
}

void PointerDispatch::Place(Pointer& pointer, Vector2 position, const std::optional<PointerHit>& hit) {
    PointerEvent& record = pointer.record;
    record.delta = position - pointer.lastPosition;
    record.position = position;
    record.worldPosition = hit ? hit->worldPosition : Vector3(0);
    record.worldNormal = hit ? hit->worldNormal : Vector3(0);
    pointer.lastPosition = position;
}

void PointerDispatch::Hover(Pointer& pointer, const std::optional<PointerHit>& hit) {
    SceneObject* before = pointer.record.hovered.Get();
    SceneObject* now = hit ? hit->object.Get() : nullptr;
    // Set before the notices, so an exit handler already reads the new object here, or null when
    // the pointer leaves everything.
    pointer.record.hovered = now;
    if (before == now)
        return;
    // Enter and exit go to the handlers' objects, so moving between two children of one handler sends neither.
    Ref<SceneObject> exitBefore = FindPointerTarget(before, PointerEventKind::Exit);
    // All four targets are found before anything is delivered, so what an exit handler changes
    // does not alter who is told of the enter.
    Ref<SceneObject> exitNow = FindPointerTarget(now, PointerEventKind::Exit);
    Ref<SceneObject> enterBefore = FindPointerTarget(before, PointerEventKind::Enter);
    Ref<SceneObject> enterNow = FindPointerTarget(now, PointerEventKind::Enter);
    if (exitBefore && exitBefore != exitNow)
        Deliver(exitBefore, PointerEventKind::Exit, pointer.record);
    if (enterNow && enterNow != enterBefore)
        Deliver(enterNow, PointerEventKind::Enter, pointer.record);
}

void PointerDispatch::Leave(Pointer& pointer) {
    Hover(pointer, std::nullopt);
}

void PointerDispatch::Press(Pointer& pointer, const std::optional<PointerHit>& hit) {
    PointerEvent& record = pointer.record;
    SceneObject* object = hit ? hit->object.Get() : nullptr;
    SceneObject* down = FindPointerTarget(object, PointerEventKind::Down);
    SceneObject* click = FindPointerTarget(object, PointerEventKind::Click);
    SceneObject* up = FindPointerTarget(object, PointerEventKind::Up);
    SceneObject* drag = FindDragTarget(object);

    double now = World::Current().RealTime();
    // The gap runs from the release that completed the last click to this press. After a click at
    // 5.0 s, a press at 5.2 s on the same target counts 2, and one at 5.4 s counts 1 again.
    // Presses that ended as drags or were cancelled leave the series untouched.
    bool series = click && _lastClickTarget == click && now - _lastClickTime <= ClickSeriesSeconds;
    record.clickCount = series ? _lastClickCount + 1 : 1;
    record.press = ++_presses;
    record.pressPosition = record.position;
    record.pressCamera = hit ? hit->camera : Ref<Camera>();
    record.pressed = down ? down : click ? click : up;
    record.dragged = nullptr;
    record.dragging = false;
    pointer.pressing = true;
    pointer.dragOver = false;
    pointer.upTarget = up;
    pointer.clickTarget = click;
    pointer.dragTarget = drag;
    pointer.dragPossible = drag != nullptr;
    // An object without handlers does not block the other pointers, even when it is a 3D one.
    pointer.holdsWorldObject = hit && hit->worldObject && (down || click || up || drag);

    // Delivered only once the whole press is stored, so an end drag sent by code from this handler
    // finds the press by its number.
    Deliver(down, PointerEventKind::Down, record);
    // Uses the stored Ref because the down handler may have destroyed the object that drag points
    // to.
    Deliver(pointer.dragTarget, PointerEventKind::PotentialDrag, record);
}

void PointerDispatch::Move(Pointer& pointer, float dragThreshold) {
    PointerEvent& record = pointer.record;
    if (pointer.dragOver || !pointer.dragPossible)
        return;
    // The dragging flag stays set when the target dies in mid-drag, so the release sends neither a
    // click nor an end drag.
    if (!pointer.dragTarget) {
        pointer.dragOver = true;
        return;
    }
    if (record.dragging) {
        if (record.delta != Vector2(0))
            Deliver(pointer.dragTarget, PointerEventKind::Drag, record);
        return;
    }
    // Measured in a straight line from the press, not along the path: with a threshold of 10, an
    // offset of (6, 8) is exactly 10 and begins the drag.
    if (glm::distance(record.position, record.pressPosition) < dragThreshold)
        return;
    record.dragging = true;
    record.dragged = pointer.dragTarget;
    Deliver(pointer.dragTarget, PointerEventKind::BeginDrag, record);
    // The begin drag handler may have ended the drag by code or destroyed the target.
    if (!pointer.dragOver && pointer.dragTarget)
        Deliver(pointer.dragTarget, PointerEventKind::Drag, record);
}

void PointerDispatch::Release(Pointer& pointer, bool cancelled) {
    PointerEvent& record = pointer.record;
    pointer.pressing = false;
    Deliver(pointer.upTarget, PointerEventKind::Up, record);
    SceneObject* click = pointer.clickTarget.Get();
    // Compares the click handlers' objects, not the objects hit, so pressing one child of a button
    // and lifting over another still clicks the button. The target is read after up was delivered,
    // so one destroyed by its up handler gets no click.
    if (!cancelled && !record.dragging && click &&
        FindPointerTarget(record.hovered.Get(), PointerEventKind::Click) == click) {
        _lastClickTarget = click;
        _lastClickTime = World::Current().RealTime();
        _lastClickCount = record.clickCount;
        Deliver(pointer.clickTarget, PointerEventKind::Click, record);
    }
    if (record.dragging && !pointer.dragOver)
        Deliver(pointer.dragTarget, PointerEventKind::EndDrag, record);

    // Cleared only after the last delivery, so the up and end drag handlers can still read what
    // was pressed and dragged.
    pointer.dragOver = false;
    pointer.dragPossible = false;
    pointer.holdsWorldObject = false;
    pointer.upTarget = nullptr;
    pointer.clickTarget = nullptr;
    pointer.dragTarget = nullptr;
    record.pressed = nullptr;
    record.dragged = nullptr;
    record.dragging = false;
}
