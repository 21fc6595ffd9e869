#pragma once

#include "Engine/Tween/Tween.h"

#include <concepts>

/// A handle to a timeline of tweens, nested sequences, intervals and callbacks that plays as one tween.
/// A tween or sequence added to it plays on its clock from then on. An empty sequence completes in its first frame.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenKey key) : TweenControls(key) {}

    /// A new empty sequence in the current world, playing from the next frame.
    static Sequence Create();

    /// Adds item at the end of the timeline.
    template <class Item>
    requires std::derived_from<Item, TweenControls<Item>> Sequence& Append(const Item& item) {
        return Add(item.Key(), Place::End, 0);
    }
    /// Adds item alongside the last item added, starting with it.
    template <class Item>
    requires std::derived_from<Item, TweenControls<Item>> Sequence& Join(const Item& item) {
        return Add(item.Key(), Place::WithLast, 0);
    }
    /// Adds item at seconds from the timeline's start; the timeline grows if it ends later.
    template <class Item>
    requires std::derived_from<Item, TweenControls<Item>> Sequence& Insert(float seconds, const Item& item) {
        return Add(item.Key(), Place::At, seconds);
    }
    /// Adds a wait at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds a wait at the start, moving everything later.
    Sequence& PrependInterval(float seconds);
    /// Calls callback when the timeline reaches its end as it is now, or seconds from its start. Callbacks run
    /// when the sequence passes them going forward.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    enum class Place { End, WithLast, At };
    Sequence& Add(TweenKey item, Place place, float seconds);
};
