#pragma once

#include "Items/Boxes/BaseBox.h"

/// A box whose graphics spring at every collect and every rejection. All bounces of all such boxes share one
/// tween identifier, so a collect in one box cuts short a bounce still running in another.
class BounceableBox : public BaseBox {
public:
    /// The tween identifier of every bounce.
    static constexpr const char* BounceId = "B_BOX";
    /// Seconds of one bounce.
    static constexpr float BounceTime = 0.27f;
    static constexpr float BounceOutScale = 1.07f;
    static constexpr float BounceInScale = 0.9f;
    /// Seconds after a collect before the graphics bounce.
    static constexpr float CollectBounceDelay = 0.2f;

    static void Describe(Fields<BounceableBox>& fields);

    /// Swells the target to 1.07 and back to unit scale after delay seconds; nothing without a target.
    static void BounceOut(Transform* target, float delay);
    /// Shrinks the target to 0.9 and back to unit scale; nothing without a target.
    static void BounceIn(Transform* target);

    /// Only in drag mode, or with _forceThrowOut: in tap mode a wrong good is otherwise left where it is.
    void ThrowItemOut() override;
    void OnItemCollected(Item& item) override;
    virtual void BounceOut(float delay);
    virtual void BounceIn();

protected:
    Ref<Transform> _graphics; ///< rests at unit scale
    bool _forceThrowOut = false;
};
