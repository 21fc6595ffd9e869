#pragma once

#include "Engine/Tween/TweenBlend.h"
#include "Engine/Tween/TweenTrack.h"

#include <utility>

/// A track over one value of type T, read and written through a getter and a setter kept by value.
template <class T, class Getter, class Setter>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(Getter getter, Setter setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _given(end), _start(end), _end(end) {}

    void Begin(bool relative) override {
        if (_reversed)
            return;
        _start = T(_getter());
        _end = relative ? TweenBlend<T>::Offset(_start, _given) : _given;
    }
    void Apply(float progress, int passes, bool backward) override {
        if (passes == 0)
            _setter(TweenBlend<T>::Mix(_start, _end, progress));
        else
            _setter(TweenBlend<T>::Mix(TweenBlend<T>::Step(_start, _end, passes),
                                       TweenBlend<T>::Step(_start, _end, passes + 1), progress));
    }
    void ReverseNow(bool relative) override {
        _end = T(_getter());
        _start = relative ? TweenBlend<T>::Offset(_end, _given) : _given;
        _reversed = true;
        _setter(_start);
    }

private:
    Getter _getter;
    Setter _setter;
    T _given; ///< the end value or offset as the caller gave it
    T _start;
    T _end;
    bool _reversed = false;
};
