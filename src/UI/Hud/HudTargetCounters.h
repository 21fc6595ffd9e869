#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGames/UIContainerType.h"

#include <functional>
#include <vector>

class TargetBox;

/// What the heads-up display asks of the target counters of a level: build them for the level's boxes, show them
/// and take them down. The counters' own rectangle is the object's transform.
class HudTargetCounters : public Component {
public:
    /// Builds the counters of containerType for boxes, replacing any earlier ones.
    virtual void Init(UIContainerType containerType, const std::vector<TargetBox*>& boxes) = 0;
    /// delay in seconds; reinit marks counters rebuilt for the next stage of the same level.
    virtual void Show(float delay, bool reinit) = 0;
    /// Destroys the active counters after delay seconds, then calls callback; at once without active counters.
    virtual void Hide(float delay, bool reinit, std::function<void()> callback) = 0;
};
