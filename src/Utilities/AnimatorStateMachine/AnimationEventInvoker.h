#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"

namespace Quib::AnimatorStateMachine {

/// A target for clip events: a clip event named "InvokeEvent" on the animator of its own object raises
/// AnimationEventInvoked, for whoever listens. It hears the animator while enabled.
class AnimationEventInvoker : public Component {
public:
    static constexpr const char* EventName = "InvokeEvent";

    Event<> AnimationEventInvoked;

    /// Raises AnimationEventInvoked when anyone listens.
    void InvokeEvent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClipEvent(const ClipEvent& clipEvent);

    Ref<Animator> _animator;
};

} // namespace Quib::AnimatorStateMachine
