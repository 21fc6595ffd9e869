#pragma once

#include "Engine/Ui/UiRect.h"
#include "UI/Counters/Targets/TargetCounterBase.h"

#include <functional>
#include <vector>

class TargetBox;

/// A layout of the target counters of a level part: it makes the counters from the boxes and shows and hides them
/// in turn.
class CountersContainerBase : public Component {
public:
    /// Seconds between one counter's start and the next one's.
    static constexpr float StepDelay = 0.1f;
    /// Seconds after the last hide starts before the container is done.
    static constexpr float HideCallbackDelay = 0.4f;

    static void Describe(Fields<CountersContainerBase>& fields);

    /// The counters made so far, in the order they were made.
    const std::vector<Ref<TargetCounterBase>>& CountersContainers() const { return _countersContainers; }

    /// Makes the counters of each box, in order.
    void Init(const std::vector<TargetBox*>& boxes);
    /// Stops every counter following its box.
    void Deinit();
    /// delay in seconds; reinit marks counters rebuilt for the next stage of the same level.
    void Show(float delay, bool reinit);
    /// Hides the counters from delay seconds on, and calls callback once the last has shrunk away.
    void Hide(float delay, bool reinit, std::function<void()> callback);

protected:
    /// Makes the counters of box; order is the box's place, from 0.
    virtual void Init(TargetBox& box, int order) = 0;
    virtual void InternalShow(float delay, bool reinit);
    /// Moves delay on to where the last hide starts.
    virtual void InternalHide(float& delay, bool reinit);

    TargetCounterBase& CreateCounter(TargetBox& box, Item& item, int count, int order);
    TargetCounterBase& CreateCounter(TargetBox& box, int order);
    void Append(TargetCounterBase& counter) { _countersContainers.push_back(&counter); }

private:
    TargetCounterBase& NewCounter();

    Ref<TargetCounterBase> _targetCounterTemplate;
    Ref<UiRect> _containerCountersRoot;
    std::vector<Ref<TargetCounterBase>> _countersContainers;
};
