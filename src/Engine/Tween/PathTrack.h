#pragma once

#include "Engine/Tween/TweenPath.h"
#include "Engine/Tween/TweenTrack.h"

#include <functional>
#include <vector>

/// A track that moves a position from wherever it is when the tween begins along a path through given points,
/// and may turn whatever it moves to face a little way ahead.
class PathTrack final : public TweenTrack {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;
    /// Turns the moved thing to face a unit direction, given in the same space as the points.
    using Facer = std::function<void(Vector3)>;

    /// lookAhead is the fraction of the path ahead to face (0 leaves the orientation alone); facer may be empty.
    PathTrack(Getter getter, Setter setter, std::vector<Vector3> points, PathShape shape, bool closed, Facer facer = {},
              float lookAhead = 0);

    void Begin(bool relative) override;
    void Apply(float progress, int passes, bool backward) override;
    void ReverseNow(bool relative) override;

    const TweenPath& Path() const { return _path; }

private:
    void Build(Vector3 origin, bool relative, bool reversed);
    void Face(float fraction, bool backward);

    Getter _getter;
    Setter _setter;
    Facer _facer;
    std::vector<Vector3> _given;
    std::vector<Vector3> _scratch;
    TweenPath _path;
    PathShape _shape;
    bool _closed;
    bool _reversed = false;
    float _lookAhead;
};
