#pragma once

#include "UI/Counters/CountersContainerBase.h"
#include "UI/Hud/HudTargetCounters.h"

#include <map>
#include <optional>

/// Which container template serves a layout of counters.
struct CountersContainerLink {
    UIContainerType containerType = UIContainerType::None;
    Ref<CountersContainerBase> countersContainerTemplate;

    static void Describe(Fields<CountersContainerLink>& fields);
};

/// The heads-up display's target counters: it copies the container template of the level's layout, builds its
/// counters from the boxes, shows them, and takes the whole container down when the level part ends.
class ContainersCountersManager : public HudTargetCounters {
public:
    static void Describe(Fields<ContainersCountersManager>& fields);

    /// The container now shown, or none.
    CountersContainerBase* ActiveCountersContainer() const { return _activeCountersContainer.Get(); }
    /// The manager's own rectangle, which the heads-up display lifts over a banner.
    UiRect* RectTransform() { return dynamic_cast<UiRect*>(&GetTransform()); }

    /// A layout without a template logs an error and builds nothing; None builds nothing quietly.
    void Init(UIContainerType containerType, const std::vector<TargetBox*>& boxes) override;
    void Show(float delay, bool reinit) override;
    /// Takes down the container that is active now, once its counters are gone, and then calls callback; a later
    /// container is left alone. At once without an active container; never when this one was taken down before.
    void Hide(float delay, bool reinit, std::function<void()> callback) override;
    void Deinit();

private:
    const CountersContainerBase* TemplateFor(UIContainerType containerType);

    std::vector<CountersContainerLink> _containerLinks;
    std::optional<std::map<UIContainerType, Ref<CountersContainerBase>>> _containersByType;
    Ref<CountersContainerBase> _activeCountersContainer;
};
