#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Vector.h"
#include "Framework/Singletons/LazyValue.h"
#include "Items/ActionModule.h"

class Collider;
class DoActionTapInvoker;
class SimpleDragModule;

/// Picks its good up into a held pose on a tap or at the start of a drag, lets it be dragged anywhere on the screen
/// while held, and puts it back where it rested when the drag ends or the held good is tapped. It makes its tap
/// module, drag module and screen-filling drag catcher once; copies of the good keep them.
class TakeDropAction : public ActionModule {
public:
    /// Seconds of real time.
    static constexpr float TakeTime = 0.2f;
    static constexpr float DropTime = 0.3f;
    /// Edges of the catcher box, and the layer that only the pointer sees.
    static constexpr Vector3 DragTriggerSize{35, 35, 5};
    static constexpr int DragTriggerLayer = 13;

    static void Describe(Fields<TakeDropAction>& fields);

    TakeDropAction();

    Event<TakeDropAction&> Took;
    Event<TakeDropAction&> Dropped;

    /// The good is held.
    bool IsGrabbed = false;
    /// The held position, on the items drag plane.
    Vector3 Anchor{0};

    /// Whether the drag module is switched on.
    virtual bool IsDragAllowed() const;
    virtual bool IsDropAnimationOnFree() const { return true; }

    /// The rest pose, read from the good's transform (world) on first need.
    Vector3 DefaultPosition() { return _defaultPosition.Value(); }
    void SetDefaultPosition(Vector3 position) { _defaultPosition.SetValue(position); }
    Quaternion DefaultRotation() { return _defaultRotation.Value(); }
    void SetDefaultRotation(Quaternion rotation) { _defaultRotation.SetValue(rotation); }
    void CacheTransformIfNotYet();
    /// Reads the rest pose from the transform again.
    void ForceCacheTransform();
    /// The anchor becomes position projected onto the items drag plane.
    virtual void SetAnchor(Vector3 position);

    /// Drops a held good with the put-down animation, else takes it.
    void DoThing() override;
    virtual void Take();
    /// Nothing when not held; without the animation the good is put down where it is.
    virtual void Drop(bool isDropAnimation);
    /// The good can no longer be picked up by a tap.
    void Lock();

    DoActionTapInvoker* TapModule() const { return _tapModule.Get(); }
    SimpleDragModule* DragModule() const { return _dragModule.Get(); }
    Collider* FullscreenDragTrigger() const { return _fullscreenDragTrigger.Get(); }

    virtual void OnItemDragBegan(Item& item, PointerEvent& eventData);
    virtual void OnItemDragged(Item& item, PointerEvent& eventData);
    virtual void OnItemDragEnded(Item& item, PointerEvent& eventData);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void CreateTapModule();
    virtual void CreateDragModule();
    virtual void CreateFullscreenDragTrigger();
    /// After the pick-up: the held good can be dragged from anywhere on the screen.
    virtual void TakeAnimationCallback();
    virtual void DropAnimationCallback() {}

    Ref<DoActionTapInvoker> _tapModule;
    Ref<SimpleDragModule> _dragModule;
    Ref<Collider> _fullscreenDragTrigger;

private:
    /// Eases the body out to rotation and position over seconds of real time, then runs the animation callback.
    Routine MoveBody(Quaternion rotation, Vector3 position, float seconds, bool isTake);
    void StartMove(Quaternion rotation, Vector3 position, float seconds, bool isTake);

    RoutineHandle _moveRoutine;
    bool _isDragging = false;
    Vector3 _dragRotation{0}; ///< Euler degrees of the held pose
    ZorvTools::LazyValue<Vector3> _defaultPosition;
    ZorvTools::LazyValue<Quaternion> _defaultRotation;
};
