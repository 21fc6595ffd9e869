#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/UiGroup.h"
#include "Items/Item.h"

class TargetBox;

/// One target of the order on the heads-up display: the good to deliver, following the collections of its box.
class TargetCounterBase : public Component {
public:
    static constexpr float ShowDuration = 0.5f; ///< seconds
    static constexpr float HideDuration = 0.4f; ///< seconds
    /// Seconds over which a hidden counter gives up its width, when it does.
    static constexpr float HideResizingDuration = 0.2f;

    /// Raised once the counter has shrunk away or was hidden at once.
    Event<TargetCounterBase&> Hid;

    static void Describe(Fields<TargetCounterBase>& fields);

    /// The box the counter follows, or none before it is set up.
    TargetBox* GetTargetBox() const { return _targetBox.Get(); }
    /// The good the counter shows; for counters with an icon, the interface copy.
    ::Item* GetItem() const { return _item.Get(); }

    virtual bool IsComplete() const = 0;
    /// Shows count of item; order is the counter's place in its container, from 0.
    virtual void InitWith(::Item& item, int count, int order);
    /// Follows box and shows count of item.
    virtual void InitWith(TargetBox& box, ::Item& item, int count, int order);
    /// Follows box and shows its first target.
    virtual void InitWith(TargetBox& box, int order);
    /// Stops following the box.
    virtual void Deinit();
    /// Bounces the counter in after delay seconds.
    virtual void Show(float delay);
    /// Shrinks the counter away after delay seconds.
    virtual void Hide(float delay);
    virtual void HideImmediate();
    virtual void StopVisibilityAnimations();

protected:
    virtual void OnItemCollected(::Item& item);
    void OnDestroy() override;
    void SetItem(::Item* item) { _item = item; }
    void Follow(TargetBox& box);

    Ref<UiGroup> _group;
    bool _resizeOnHiding = false;

private:
    Ref<TargetBox> _targetBox;
    Ref<::Item> _item;
};
