/*
 * Builds counters by handing each box to the subclass's Init, then shows, hides or detaches them
 * by walking the list of those made. Show and hide stagger the counters by adding a step to a
 * running delay. The subclass must Append each counter it creates, or these walks will not reach
 * it.
 */
#include "UI/Counters/CountersContainerBase.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(CountersContainerBase, Component);

void CountersContainerBase::Describe(Fields<CountersContainerBase>& fields) {
    fields.Add("_targetCounterTemplate", &CountersContainerBase::_targetCounterTemplate);
    fields.Add("_containerCountersRoot", &CountersContainerBase::_containerCountersRoot);
    fields.Hidden("CountersContainers", &CountersContainerBase::_countersContainers);
}

void CountersContainerBase::Init(const std::vector<TargetBox*>& boxes) {
    // A null box is skipped but still uses up its place: boxes A, null, B get orders 0 and 2.
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i])
            Init(*boxes[i], int(i));
}

void CountersContainerBase::Deinit() {
    for (const Ref<TargetCounterBase>& counter : _countersContainers)
        if (TargetCounterBase* live = counter.Get())
            live->Deinit();
}

void CountersContainerBase::Show(float delay, bool reinit) {
    InternalShow(delay, reinit);
}

void CountersContainerBase::Hide(float delay, bool reinit, std::function<void()> callback) {
    // InternalHide advances delay by reference, so the callback is timed from the last hide. With
    // delay 0 and three counters, hides start at 0.1, 0.2 and 0.3, and the callback is due at 0.7
    // seconds.
    InternalHide(delay, reinit);
    Quib::Extensions::Delayed(*this, std::move(callback), delay + HideCallbackDelay);
}

void CountersContainerBase::InternalShow(float delay, bool) {
    for (const Ref<TargetCounterBase>& counter : _countersContainers)
        if (TargetCounterBase* live = counter.Get()) {
            // The step comes before the show, so even the first counter waits one step beyond
            // delay; counters that no longer exist take no step.
            delay += StepDelay;
            live->Show(delay);
        }
}

void CountersContainerBase::InternalHide(float& delay, bool) {
    for (const Ref<TargetCounterBase>& counter : _countersContainers)
        if (TargetCounterBase* live = counter.Get()) {
            delay += StepDelay;
            live->Hide(delay);
        }
}

TargetCounterBase& CountersContainerBase::NewCounter() {
    // Counters go under the linked root, or directly under the container when none is set.
    Transform& root = _containerCountersRoot ? static_cast<Transform&>(*_containerCountersRoot) : GetTransform();
    return World::Current().Clone(*_targetCounterTemplate, ClonePlacement{.parent = &root});
}

TargetCounterBase& CountersContainerBase::CreateCounter(TargetBox& box, Item& item, int count, int order) {
    TargetCounterBase& counter = NewCounter();
    counter.InitWith(box, item, count, order);
    return counter;
}

TargetCounterBase& CountersContainerBase::CreateCounter(TargetBox& box, int order) {
    TargetCounterBase& counter = NewCounter();
    counter.InitWith(box, order);
    return counter;
}
