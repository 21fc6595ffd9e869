#pragma once

#include "Engine/Tween/PathTrack.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/ValueTrack.h"

#include <memory>
#include <string_view>
#include <type_traits>

class Object;

/// Making tweens, and ending them by target or identifier. Every tween plays from the frame after it is made,
/// eases out-quad unless told otherwise, and reads its start value when its delay ends.
namespace Tweens {

/// The value type that a getter gives.
template <class Getter>
using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

/// A tween that drives track over seconds: the form that every other kind of tween is made with.
Tween Play(std::unique_ptr<TweenTrack> track, float seconds, const Object* target = nullptr);

/// Tweens the value that target's getter reads and setter writes to endValue over seconds. The tween ends
/// silently once target is gone and can be killed by it; the getter and setter are called only while it lives.
template <class Getter, class Setter>
Tween To(const Object* target, Getter getter, Setter setter, ValueOf<Getter> endValue, float seconds) {
    using T = ValueOf<Getter>;
    static_assert(std::is_invocable_v<Setter&, T>, "the setter must take the getter's value");
    return Play(std::make_unique<ValueTrack<T, Getter, Setter>>(std::move(getter), std::move(setter), endValue),
                seconds, target);
}
/// Tweens any value: float, int, vectors, colours, or a rotation (which turns the short way round).
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, ValueOf<Getter> endValue, float seconds) {
    return To(nullptr, std::move(getter), std::move(setter), endValue, seconds);
}
/// Moves a position from where it is when the delay ends through points over seconds, at an even speed.
Tween Path(PathTrack::Getter getter, PathTrack::Setter setter, std::vector<Vector3> points, float seconds,
           PathShape shape = PathShape::CatmullRom, const Object* target = nullptr);

/// Kills every tween and sequence whose target or object id is this object; complete jumps each to its end
/// first. Tweens of it inside a sequence stop while the sequence goes on. Returns how many ended.
int Kill(const Object* targetOrId, bool complete = false);
/// The same by text id.
int Kill(std::string_view id, bool complete = false);
inline int Complete(const Object* targetOrId) {
    return Kill(targetOrId, true);
}
inline int Complete(std::string_view id) {
    return Kill(id, true);
}
int KillAll(bool complete = false);
bool IsTweening(const Object* targetOrId);
bool IsTweening(std::string_view id);
/// Tweens and sequences that have not ended, those inside sequences included.
size_t ActiveCount();

} // namespace Tweens
