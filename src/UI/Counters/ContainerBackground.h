#pragma once

#include "Engine/Ui/UiGroup.h"

#include <functional>

/// The panel behind a container's counters; it bounces in and out with them.
class ContainerBackground : public Component {
public:
    static constexpr float ShowDuration = 0.5f; ///< seconds
    static constexpr float HideDuration = 0.4f; ///< seconds

    static void Describe(Fields<ContainerBackground>& fields);

    /// Bounces the panel in after delay seconds.
    virtual void Show(float delay);
    /// Shrinks the panel away after delay seconds, switches it off (or destroys it when marked) and calls callback.
    virtual void Hide(float delay, std::function<void()> callback = {});
    void HideImmediate();
    /// The next hide destroys the panel instead of switching it off.
    void MarkForDestroy() { _destroyAfterHide = true; }

protected:
    void OnDestroy() override;

private:
    Ref<UiGroup> _group;
    bool _destroyAfterHide = false;
};
