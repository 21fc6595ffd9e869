#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

#include <cstdint>

class Camera;
class SceneObject;

/// What one pointer is doing, as handed to pointer handlers. The record can be kept and sent again by code to any
/// object (a handler may pass it on). Positions are game-screen pixels, origin bottom left.
struct PointerEvent {
    int pointerId = 0; ///< 0 is the mouse; touches count from 1
    Vector2 position{0}; ///< where the pointer is now
    Vector2 delta{0}; ///< movement since the last event of this pointer
    Vector2 pressPosition{0}; ///< where it went down
    Vector3 worldPosition{0}; ///< where the pointer's ray hit the object under it
    Vector3 worldNormal{0}; ///< the surface's normal there
    Ref<SceneObject> hovered; ///< the object under the pointer
    Ref<SceneObject> pressed; ///< the object that took the press
    Ref<SceneObject> dragged; ///< the object being dragged, once a drag began
    Ref<Camera> pressCamera; ///< the camera whose ray found the pressed object
    bool used = false; ///< a handler may mark the event as dealt with
    bool dragging = false; ///< a drag has begun for this press
    int clickCount = 0; ///< presses in quick succession on the same object, counting this one from 1
    uint64_t press = 0; ///< which press this record belongs to; 0 before the first
};

/// The kinds of pointer event, one for each handler interface below.
enum class PointerEventKind { Down, Up, Click, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag };

/// Pointer handlers: a component implements those it answers. An event goes to every enabled handler of its kind on
/// the object under the pointer, or on its nearest ancestor that has one.
class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
/// Up on the object that took the press, when no drag began.
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class IPointerEnter {
public:
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class IPointerExit {
public:
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
/// Sent at the press to the object that would be dragged, before any movement.
class IPotentialDrag {
public:
    virtual ~IPotentialDrag() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};
/// After about 10 px of movement; followed by a drag event in the same frame with the same hit.
class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

/// Sends the record to every enabled handler of that kind on object itself (not its ancestors), each guarded like
/// a hook. An end drag sent this way for a press in progress ends its drag: its real release sends none.
/// Gives whether any handler took it.
bool SendPointerEvent(SceneObject& object, PointerEventKind kind, PointerEvent& event);
/// The object itself or its nearest ancestor with an enabled handler of that kind, or nullptr.
SceneObject* FindPointerTarget(SceneObject* object, PointerEventKind kind);

namespace detail {
/// SendPointerEvent without its effect on the press in progress; the pointer events' own path.
bool DeliverPointerEvent(SceneObject& object, PointerEventKind kind, PointerEvent& event);
} // namespace detail
