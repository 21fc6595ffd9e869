/*
 * Turns a layout type into a live counters container by cloning the linked template under itself,
 * then passes show, hide and deinit on to that clone. Init must come first, as Show does nothing
 * without an active container. One reference tracks the current clone, while each pending hide
 * holds its own reference to the clone it was asked to take down.
 */
#include "UI/Counters/ContainersCountersManager.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"

REGISTER_ENUM(UIContainerType, {"None", 0}, {"Jointed", 1}, {"Combined", 2}, {"Drinks", 3}, {"Horror", 4},
              {"Scales", 5}, {"Burger", 6}, {"CombinedStage2", 7}, {"Single", 8});
REGISTER_COMPONENT(ContainersCountersManager, HudTargetCounters);

void CountersContainerLink::Describe(Fields<CountersContainerLink>& fields) {
    fields.Add("containerType", &CountersContainerLink::containerType);
    fields.Add("countersContainerTemplate", &CountersContainerLink::countersContainerTemplate);
}

void ContainersCountersManager::Describe(Fields<ContainersCountersManager>& fields) {
    fields.Add("_containerLinks", &ContainersCountersManager::_containerLinks);
}

// The lookup table is built from the links on the first request and reused afterwards, so links
// changed later have no effect. A missing link and a link with an empty template both give null.
const CountersContainerBase* ContainersCountersManager::TemplateFor(UIContainerType containerType) {
    if (!_containersByType) {
        _containersByType.emplace();
        for (const CountersContainerLink& link : _containerLinks)
            if (!_containersByType->emplace(link.containerType, link.countersContainerTemplate).second)
                Log::Error("[ContainersCountersManager] the layout {} is linked twice; the first link serves",
                           EnumNames::NameOf(typeid(UIContainerType), int64_t(link.containerType)));
    }
    auto found = _containersByType->find(containerType);
    return found == _containersByType->end() ? nullptr : found->second.Get();
}

void ContainersCountersManager::Init(UIContainerType containerType, const std::vector<TargetBox*>& boxes) {
    if (containerType == UIContainerType::None)
        return;
    const CountersContainerBase* original = TemplateFor(containerType);
    if (!original) {
        Log::Error("[ContainersCountersManager] no counters container for the layout {}",
                   EnumNames::NameOf(typeid(UIContainerType), int64_t(containerType)));
        return;
    }
    CountersContainerBase& container = World::Current().Clone(*original, ClonePlacement{.parent = &GetTransform()});
    // Replaces the reference without taking down an earlier container; that is left to Hide.
    _activeCountersContainer = &container;
    container.Init(boxes);
}

void ContainersCountersManager::Show(float delay, bool reinit) {
    if (CountersContainerBase* container = _activeCountersContainer.Get())
        container->Show(delay, reinit);
}

void ContainersCountersManager::Hide(float delay, bool reinit, std::function<void()> callback) {
    CountersContainerBase* container = _activeCountersContainer.Get();
    if (!container) {
        if (callback)
            callback();
        return;
    }
    // The hide belongs to this container: a level restarted meanwhile has built its own, which must survive.
    Ref<ContainersCountersManager> self = this;
    // Remembers which container this hide is for, since _activeCountersContainer may point to
    // another one when the callback runs.
    Ref<CountersContainerBase> hidden = container;
    container->Hide(delay, reinit, [self, hidden, callback = std::move(callback)] {
        ContainersCountersManager* manager = self.Get();
        CountersContainerBase* live = hidden.Get();
        // If two hides are requested for one container, the first to finish takes it down and the
        // second stops here, leaving its callback uncalled.
        if (!manager || !live || !live->Owner().ActiveSelf())
            return;
        // The counters stop following their boxes before their container is destroyed.
        live->Deinit();
        // Switched off at once, so that a second hide of the same container ends here too.
        live->Owner().SetActive(false);
        ::Destroy(live->Owner());
        // Cleared only if no newer container has taken the place, and before the callback, which
        // may then call Init for the next one.
        if (manager->_activeCountersContainer == hidden)
            manager->_activeCountersContainer = {};
        if (callback)
            callback();
    });
}

// Detaches the counters only; the container stays in the scene and remains the active one.
void ContainersCountersManager::Deinit() {
    if (CountersContainerBase* container = _activeCountersContainer.Get())
        container->Deinit();
}
