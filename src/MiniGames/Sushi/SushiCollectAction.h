#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "Items/ActionModule.h"

class BaseBox;

/// Tap to collect a piece of sushi: a piece its box accepts turns and flies, ever faster, to just above the box;
/// any other wobbles and hops.
class SushiCollectAction : public ActionModule {
public:
    static constexpr float GrabTime = 0.2f;
    static constexpr float RotateTime = 0.3f;
    static constexpr float CollectMoveDelay = 0.1f;
    /// Units per second at the start, and their growth per second.
    static constexpr float CollectionSpeed = 7;
    static constexpr float CollectionAcceleration = 12;

    static void Describe(Fields<SushiCollectAction>& fields);

    Event<SushiCollectAction&> CollectionStarted;
    Event<SushiCollectAction&> CollectionEnded;

    void BindContainer(Ref<BaseBox> container) { _container = container; }
    void SetRandomTargetPositionOffset(float offset) { _randomTargetPositionOffset = offset; }
    bool IsCollecting() const { return _isCollecting; }

    void DoThing() override { Collect(); }
    void Collect();

protected:
    void OnDestroy() override;

private:
    void Turn(Item& item);
    Routine Fly(Vector3 target);
    void Reject(Item& item);

    Ref<BaseBox> _container;
    float _randomTargetPositionOffset = 0;
    float _currentSpeed = CollectionSpeed;
    bool _isCollecting = false;
};
