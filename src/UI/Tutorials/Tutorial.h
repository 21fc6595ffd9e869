#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"

#include <functional>
#include <memory>
#include <optional>

/// What every hint's parameters share.
struct TutorialBaseParams {
    virtual ~TutorialBaseParams() = default;
    /// Seconds between the show call and the start of the animation; 0 or less starts it in the same call.
    float Delay = 0;
};

/// The shared part of the tap and slide hints: one set of parameters at a time, and a delayed start that a new show
/// or a hide cancels. T is the hint's own parameter class.
template <class T>
class Tutorial : public Component {
public:
    using BaseParams = TutorialBaseParams;

    /// The shown parameters as T; nullptr when none are shown or they are of another class.
    T* CurrentParams() const { return dynamic_cast<T*>(_params.get()); }
    void SetCurrentParams(std::shared_ptr<BaseParams> params) { _params = std::move(params); }

    void Hide() { Destroy(); }
    /// Cancels the pending start, stops the animation, hides the hint's object and forgets the parameters.
    void Destroy() {
        CancelLaunch();
        Tweens::Kill(this);
        Owner().SetActive(false);
        _params.reset();
    }

protected:
    /// Runs callback after the parameters' delay, or at once when it is 0 or less.
    void Launch(std::function<void()> callback) {
        CancelLaunch();
        float delay = _params ? _params->Delay : 0.0f;
        if (delay <= 0) {
            callback();
            return;
        }
        Sequence sequence = Sequence::Create();
        sequence.AppendInterval(delay).AppendCallback(std::move(callback)).SetTarget(this);
        _launchSequence = sequence;
    }
    void CancelLaunch() {
        if (_launchSequence)
            _launchSequence->Kill();
        _launchSequence.reset();
    }
    /// A dying hint only stops its animation: its object goes with it.
    void OnDestroy() override {
        CancelLaunch();
        Tweens::Kill(this);
        _params.reset();
    }

    std::optional<Sequence> _launchSequence;
    std::shared_ptr<BaseParams> _params;
};
