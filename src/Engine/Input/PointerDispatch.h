#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Input/Raycaster.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

/// What happened to a pointer's button or finger in one frame.
enum class PointerTransition { None, Pressed, Released, Cancelled };

/// A pointer as the platform-events phase leaves it for the pointer phase.
struct PointerFrame {
    int id = 0; ///< 0 the mouse, 1 and up the touches
    Vector2 position{0}; ///< game-screen pixels
    PointerTransition transition = PointerTransition::None;
};

/// Turns pointers into pointer events on the objects under them, once per frame.
///
/// Each pointer's ray is cast once a frame through every raycaster, and the front hit is the object under it. An
/// event goes to every enabled handler of its kind on that object, or on its nearest ancestor with one. The
/// targets of a press are found when it goes down and kept: up, click and the drag go to them wherever the
/// pointer goes, until they are destroyed, which ends the drag without an end drag. Release order: up, click
/// (only on the object that took the press, and only when no drag began), end drag. A touch enters at its press
/// and exits after its release; the mouse enters and exits as it moves.
///
/// While one pointer holds a 3D object (its press found handlers on one), other pointers see no 3D objects;
/// they still reach the interface. A cancelled press (focus lost, the event system switched off) ends with up and
/// end drag but no click.
class PointerDispatch {
public:
    void AddRaycaster(IRaycaster& raycaster);
    void RemoveRaycaster(IRaycaster& raycaster);

    /// Sends this frame's events. With on false, presses in progress end as cancelled, hovered objects are left,
    /// and nothing else is sent until a new press arrives while on.
    void Run(std::span<const PointerFrame> pointers, bool on, float dragThreshold);
    /// Ends every press in progress as cancelled at the start of the next Run (up and end drag, never a click),
    /// as switching the events off does; fingers still down then count from their next press. Safe to call from a
    /// pointer handler, for something that takes over the screen.
    void CancelPresses() { _cancelPending = true; }
    /// Called when code sent an end drag with this record: the drag of its press is over.
    void EndedByCode(const PointerEvent& record);

    /// The record of a pointer that is down or hovering, or nullptr.
    const PointerEvent* Record(int pointerId) const;
    /// The pointer that holds a 3D object, if one does.
    std::optional<int> WorldHolder() const;

private:
    struct Raycaster {
        IRaycaster* raycaster;
        std::optional<ObjectHandle> owner; ///< for raycasters that are objects
    };
    struct Pointer {
        PointerEvent record;
        bool pressing = false;
        bool dragPossible = false; ///< the press found a drag handler
        bool dragOver = false; ///< ended by code, or its target died
        bool holdsWorldObject = false;
        Vector2 lastPosition{0};
        Ref<SceneObject> upTarget, clickTarget, dragTarget;
    };

    std::optional<PointerHit> Cast(int pointerId, Vector2 position);
    void Hover(Pointer& pointer, const std::optional<PointerHit>& hit);
    void Press(Pointer& pointer, const std::optional<PointerHit>& hit);
    void Move(Pointer& pointer, float dragThreshold);
    void Release(Pointer& pointer, bool cancelled);
    void Leave(Pointer& pointer);
    static void Place(Pointer& pointer, Vector2 position, const std::optional<PointerHit>& hit);

    std::vector<Raycaster> _raycasters;
    std::map<int, Pointer> _pointers; ///< by id, so that lower ids go first
    uint64_t _presses = 0;
    Ref<SceneObject> _lastClickTarget; ///< by any pointer, for counting a series of clicks
    double _lastClickTime = 0;
    int _lastClickCount = 0;
    bool _cancelPending = false;
};
