/*
 * Resolves a handle's key in the current tween system and turns each placement into a start time
 * in seconds; without a system, an edit changes nothing and still returns the handle for chaining.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/TweenSystem.h"

Sequence Sequence::Create() {
    return Sequence(TweenSystem::Require().AddSequence());
}

Sequence& Sequence::Add(TweenKey item, Place place, float seconds) {
    TweenSystem* system = TweenSystem::Current();
    const TweenRecord* record = system ? system->Find(_key) : nullptr;
    if (!record)
        return *this;
    // Place::At keeps seconds as given. The other two read the record before the insertion changes
    // it: with a duration of 3 and the last item started at 2, End gives 3 and WithLast gives 2.
    double at = seconds;
    if (place == Place::End)
        at = record->duration;
    else if (place == Place::WithLast)
        at = record->lastAddedStart;
    system->Insert(_key, item, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSystem* system = TweenSystem::Current())
        system->AddInterval(_key, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenSystem* system = TweenSystem::Current())
        system->AddInterval(_key, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenSystem* system = TweenSystem::Current();
    if (const TweenRecord* record = system ? system->Find(_key) : nullptr)
        system->InsertCallback(_key, record->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (TweenSystem* system = TweenSystem::Current())
        system->InsertCallback(_key, seconds, std::move(callback));
    return *this;
}
