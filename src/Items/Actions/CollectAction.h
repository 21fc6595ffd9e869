#pragma once

#include "Items/ActionModule.h"

class BaseBox;

/// Lifts its good, carries it over its box and lets it fall in; once.
class CollectAction : public ActionModule {
public:
    /// Seconds of the lift and of the carry over the box.
    static constexpr float LiftTime = 0.1f;
    static constexpr float CarryTime = 0.4f;

    static void Describe(Fields<CollectAction>& fields);

    Event<> CollectionStarted;
    /// The good was let go over the box.
    Event<> CollectionEnded;

    void BindContainer(BaseBox& container);
    bool IsCollected() const { return _isCollected; }

    void DoThing() override { Collect(); }
    /// Throws NullReferenceError without a box.
    void Collect();

private:
    Ref<BaseBox> _container;
    bool _isCollected = false;
};
