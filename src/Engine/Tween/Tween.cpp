/*
 * Carries out what callers ask of a tween or sequence handle: the key is looked up in the current
 * tween system on each call, and nothing happens when it finds no record. Plain settings and
 * callbacks go straight into the record, while pausing, jumping, restarting and killing are passed
 * to the system. The delay, the relative flag and playing from a value can only be set before the
 * record has started; later attempts are logged and ignored.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/System/Log.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TweenSystem.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// Null stands both for no system and for a tween that has ended. A record that is found proves
// there is a system, which is why callers then use TweenSystem::Current() without checking it.
TweenRecord* Lookup(TweenKey key) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Find(key) : nullptr;
}

// Empty callbacks are dropped here, since calling an empty std::function throws.
void Listen(TweenKey key, TweenHook hook, std::function<void()> callback) {
    TweenRecord* record = Lookup(key);
    if (record && callback)
        record->listeners.push_back(
            std::make_unique<TweenRecord::Listener>(TweenRecord::Listener{hook, std::move(callback)}));
}

// NaN fails the comparison and infinity fails isfinite, so both become 0 just as negative values
// do: -2 gives 0, 1.5 stays 1.5.
float Seconds(float seconds) {
    return seconds > 0 && std::isfinite(seconds) ? seconds : 0;
}

} // namespace

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease, float overshoot) {
    if (TweenRecord* record = Lookup(_key)) {
        record->ease = ease;
        record->overshoot = overshoot;
        // The curve overload leaves the named ease in place, so a curve set earlier must be
        // cleared for this choice to replace it.
        record->curve = nullptr;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetEase(EaseCurve curve) {
    if (TweenRecord* record = Lookup(_key))
        record->curve = std::move(curve);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetEase(Curve curve) {
    // The closure holds its own curve, so the ease does not depend on the caller's staying alive.
    return SetEase(EaseCurve([curve = std::move(curve)](float t) { return curve.Evaluate(t); }));
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    TweenRecord* record = Lookup(_key);
    if (!record)
        return Me();
    // Elapsed() subtracts the delay from the record's time, so a new delay halfway through would
    // shift the time already played.
    if (record->started) {
        Log::Error("the delay of a tween cannot change once it has begun");
        return Me();
    }
    record->delay = Seconds(seconds);
    TweenSystem::Current()->TimingChanged(_key);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int count, LoopMode mode) {
    TweenRecord* record = Lookup(_key);
    if (!record)
        return Me();
    // Zero passes count as one, and any negative count is stored as -1. SetLoops(-5) therefore
    // gives -1 on its own but 1 inside a sequence, where an endless item would leave the timeline
    // without an end. The parent is checked only at this call.
    if (count == 0)
        count = 1;
    if (count < 0) {
        count = -1;
        if (record->parent != TweenRecord::NoParent) {
            Log::Warning("an endless loop inside a sequence plays once");
            count = 1;
        }
    }
    // A sequence has no single start and end value whose change could be added up from pass to
    // pass, so it restarts instead.
    if (mode == LoopMode::Incremental && record->isSequence)
        mode = LoopMode::Restart;
    record->loops = count;
    record->loopMode = mode;
    TweenSystem::Current()->TimingChanged(_key);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetId(const Object* id) {
    // A null id stores an empty handle, which clears the object set before.
    if (TweenRecord* record = Lookup(_key))
        record->idObject = id ? id->Handle() : ObjectHandle{};
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetId(std::string id) {
    if (TweenRecord* record = Lookup(_key))
        record->idText = std::move(id);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const Object* target) {
    if (TweenRecord* record = Lookup(_key)) {
        // The handle and the raw pointer are written together so that both describe the same
        // object; null clears both.
        record->target = target ? target->Handle() : ObjectHandle{};
        record->targetObject = target;
    }
    return Me();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaled) {
    if (TweenRecord* record = Lookup(_key))
        record->unscaled = unscaled;
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    Listen(_key, TweenHook::Start, std::move(callback));
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    Listen(_key, TweenHook::Update, std::move(callback));
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
    Listen(_key, TweenHook::StepComplete, std::move(callback));
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    Listen(_key, TweenHook::Complete, std::move(callback));
    return Me();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    Listen(_key, TweenHook::Kill, std::move(callback));
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Pause() {
    if (TweenSystem* system = TweenSystem::Current())
        system->SetPaused(_key, true);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Play() {
    if (TweenSystem* system = TweenSystem::Current())
        system->SetPaused(_key, false);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::TogglePause() {
    if (TweenRecord* record = Lookup(_key))
        TweenSystem::Current()->SetPaused(_key, !record->paused);
    return Me();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (TweenSystem* system = TweenSystem::Current())
        system->Kill(_key, complete);
}

template <class Self>
Self& TweenControls<Self>::Restart(bool includeDelay) {
    if (TweenSystem* system = TweenSystem::Current())
        system->Restart(_key, includeDelay);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Rewind() {
    if (TweenSystem* system = TweenSystem::Current())
        system->Rewind(_key);
    return Me();
}

template <class Self>
Self& TweenControls<Self>::Goto(float seconds) {
    // Negative and non-finite times all go to the start of the first pass; infinity does not mean
    // the end.
    if (TweenSystem* system = TweenSystem::Current())
        system->Goto(_key, Seconds(seconds));
    return Me();
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Lookup(_key) != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    TweenSystem* system = TweenSystem::Current();
    return system && system->IsPlaying(_key);
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    const TweenRecord* record = Lookup(_key);
    // The record's time includes the delay, so the difference is negative while waiting: with a
    // delay of 2, time 1.5 gives 0 and time 5 gives 3.
    return record ? float(std::max(0.0, record->time - record->delay)) : 0;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenRecord* record = Lookup(_key);
    if (!record)
        return 0;
    if (!includeLoops)
        return float(record->duration);
    // Endless loops are stored as -1, so multiplying would give a negative length. A pass of no
    // length takes 0 seconds however often it repeats. Otherwise 3 passes of 2 seconds give 6.
    if (record->loops < 0)
        return record->duration > 0 ? std::numeric_limits<float>::infinity() : 0;
    return float(record->duration * record->loops);
}

template <class Self>
float TweenControls<Self>::Delay() const {
    const TweenRecord* record = Lookup(_key);
    return record ? record->delay : 0;
}

// The member bodies are visible only in this source file, so another handle type built on
// TweenControls needs its own instantiation here or its calls will not link.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

static_assert(std::is_trivially_copyable_v<Tween> && std::is_trivially_copyable_v<Sequence>,
              "handles are plain values that callers copy freely");

Tween& Tween::SetRelative(bool relative) {
    TweenRecord* record = Lookup(_key);
    // A Tween can be made from any key, even a sequence's, and a sequence has no start value to
    // offset.
    if (!record || record->isSequence)
        return *this;
    if (record->started)
        Log::Error("a tween cannot become relative once it has begun");
    else
        record->relative = relative;
    return *this;
}

Tween& Tween::From() {
    TweenRecord* record = Lookup(_key);
    if (!record || !record->track)
        return *this;
    if (record->started) {
        Log::Error("a tween cannot play from a value once it has begun");
        return *this;
    }
    try {
        // The relative flag is read at this moment, so SetRelative has to come before From in a
        // chain. An exception thrown by the track is logged rather than passed on, and the chain
        // goes on.
        record->track->ReverseNow(record->relative);
    } catch (const std::exception& error) {
        Log::Exception(error, "the value a tween plays from");
    }
    return *this;
}
