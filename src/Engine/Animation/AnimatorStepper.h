#pragma once

#include "Engine/Scene/World.h"

#include <vector>

class Animator;

/// Steps every enabled animator in the animators phase, in the order they were enabled. It is added to the world
/// when the first animator is enabled.
class AnimatorStepper final : public WorldSystem {
public:
    /// The current world's stepper, or nullptr when there is none yet.
    static AnimatorStepper* Current();
    /// The current world's stepper, added on first use.
    static AnimatorStepper& Require();

    void RunPhase(FramePhase phase) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    const std::vector<Ref<Animator>>& Animators() const { return _animators; }

private:
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Animator>> _stepping; ///< kept between frames so that stepping allocates nothing
};
