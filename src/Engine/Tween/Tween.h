#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

class Object;

/// What a tween does after each pass when it loops.
enum class LoopMode {
    Restart, ///< jumps back to the start
    Yoyo, ///< plays the way back, with the same ease mirrored
    Incremental, ///< goes on from where the last pass ended, by the same change (tweens only)
};

/// Names one tween or sequence in the current world. Serials are never reused, so a key to a tween that has
/// ended, or that belonged to an earlier world, simply finds nothing.
struct TweenKey {
    uint32_t slot = 0;
    uint64_t serial = 0; ///< 0 for none
    friend bool operator==(TweenKey, TweenKey) = default;
};

/// The controls that tweens and sequences share. A handle is a weak value: copying it is free, and every call on
/// one whose tween has ended does nothing (queries give false or 0). Setters return the handle for chaining.
/// A tween inside a sequence plays on the sequence's clock: only Kill and the setters apply to it.
template <class Self>
class TweenControls {
public:
    /// The ease of each pass; tweens ease out-quad and sequences linearly unless told otherwise.
    Self& SetEase(Ease ease, float overshoot = DefaultOvershoot);
    Self& SetEase(EaseCurve curve);
    /// A key-frame curve over 0..1 as the ease.
    Self& SetEase(Curve curve);
    /// Seconds to wait before the start values are read and the start callback fires.
    Self& SetDelay(float seconds);
    /// count passes in all (-1: forever; inside a sequence, once).
    Self& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    /// An identifier to kill or complete by: an object (held weakly) or a text.
    Self& SetId(const Object* id);
    Self& SetId(std::string id);
    /// The object this tween animates: it ends silently when the object is gone, and can be killed by it.
    Self& SetTarget(const Object* target);
    /// Plays on real time when unscaled is true, so it keeps going at a time scale of 0.
    Self& SetUpdate(bool unscaled);

    /// Each call adds a callback; they run in the order added. The start callback runs when the delay ends.
    Self& OnStart(std::function<void()> callback);
    /// After every frame's new value is set.
    Self& OnUpdate(std::function<void()> callback);
    /// After each pass, the last one too.
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    /// When the tween ends in any way (completed or killed) but not when its target is gone.
    Self& OnKill(std::function<void()> callback);

    /// A paused tween keeps its place and value; a tween can be paused as soon as it is made.
    Self& Pause();
    Self& Play();
    Self& TogglePause();
    /// Ends the tween where it is: nothing but the kill callbacks runs. complete first jumps to the end with every
    /// callback on the way (an endless loop ends after its current pass).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    /// Plays again from the beginning, with the start values read the first time.
    Self& Restart(bool includeDelay = true);
    /// Goes back to the beginning, showing the start values, and pauses.
    Self& Rewind();
    /// Jumps to seconds after the delay (across passes) without callbacks, except the start callback if this
    /// makes it begin. A tween moved to its end completes when it next plays.
    Self& Goto(float seconds);

    bool IsActive() const;
    /// Active, not paused, and not inside a paused sequence.
    bool IsPlaying() const;
    /// Seconds played since the delay ended, across passes.
    float Elapsed() const;
    /// Seconds of one pass, or of every pass when includeLoops (infinite for an endless loop); no delay.
    float Duration(bool includeLoops = false) const;
    /// Seconds waited before the first pass; 0 once the tween has ended.
    float Delay() const;

    TweenKey Key() const { return _key; }
    friend bool operator==(const TweenControls&, const TweenControls&) = default;

protected:
    TweenControls() = default;
    explicit TweenControls(TweenKey key) : _key(key) {}

    Self& Me() { return static_cast<Self&>(*this); }

    TweenKey _key;
};

/// A handle to a tween of one value. Make one with Tweens::To or a Transform helper.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenKey key) : TweenControls(key) {}

    /// Makes the end value an offset from the start value read when the delay ends.
    Tween& SetRelative(bool relative = true);
    /// Plays from the given value to the current one: the current value is read now and the target jumps to the
    /// given value at once (an offset from the current one when relative was set before this call).
    Tween& From();
};
