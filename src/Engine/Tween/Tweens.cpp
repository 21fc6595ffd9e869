/*
 * Free functions that pass straight through to the tween system and keep no state of their own.
 * Making a tween goes through Require, as there must be a system to add it to. Ending, asking and
 * counting go through Current and accept a null system, answering 0 or false, so they can be
 * called when there is none.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Tween/TweenSystem.h"

namespace Tweens {

// Takes over the track and hands its ownership on to the system.
Tween Play(std::unique_ptr<TweenTrack> track, float seconds, const Object* target) {
    return Tween(TweenSystem::Require().AddTween(std::move(track), seconds, target));
}

Tween Path(PathTrack::Getter getter, PathTrack::Setter setter, std::vector<Vector3> points, float seconds,
           PathShape shape, const Object* target) {
    return Play(std::make_unique<PathTrack>(std::move(getter), std::move(setter), std::move(points), shape, false),
                seconds, target);
}

int Kill(const Object* targetOrId, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Kill(targetOrId, complete) : 0;
}

int Kill(std::string_view id, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Kill(id, complete) : 0;
}

int KillAll(bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->KillAll(complete) : 0;
}

bool IsTweening(const Object* targetOrId) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->IsTweening(targetOrId);
}

bool IsTweening(std::string_view id) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->IsTweening(id);
}

size_t ActiveCount() {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->ActiveCount() : 0;
}

} // namespace Tweens
