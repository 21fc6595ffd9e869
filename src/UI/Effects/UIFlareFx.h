#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Ui/UiRect.h"

/// A glint that sweeps across an interface element from its left edge to its right, again and again.
class UIFlareFx : public Component {
public:
    static void Describe(Fields<UIFlareFx>& fields);

    /// Starts sweeping after preDelay seconds; a negative preDelay waits the autoplay pre-delay.
    void PlayFx(float preDelay = -1);
    void StopFx();
    bool IsRunning() const { return _running; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Stops the sweep and puts the glint back outside the target's left edge.
    void Release();
    void Resume(float preDelay);
    void ResetGlint();
    Routine Sweep(float preDelay);
    /// The target's left and right edges in the glint's parent space.
    std::pair<float, float> TargetEdges() const;
    void SetGlintX(float x);

    Ref<UiRect> _targetTransform;
    Ref<UiRect> _flareTransform;
    float _duration = 0.5f; ///< seconds of one sweep
    float _delay = 2; ///< seconds between sweeps
    bool _autoplayEnabled = true;
    float _autoplayPredelay = 1; ///< seconds
    float _maxScale = 1.2f;
    RoutineHandle _sweep;
    bool _running = false;
};
