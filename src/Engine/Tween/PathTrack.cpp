/*
 * Moves a target along a path by reading its position through a getter and writing it through a
 * setter. Begin or ReverseNow builds the path from the target's current position and the given
 * points; Apply then places the target for a progress value and, if a facer was supplied, turns it
 * along the path.
 */
#include "Engine/Tween/PathTrack.h"

#include <algorithm>

namespace {

// Below this a direction is noise and the orientation is left as it was.
constexpr float ShortestDirection = 1e-5f;

} // namespace

PathTrack::PathTrack(Getter getter, Setter setter, std::vector<Vector3> points, PathShape shape, bool closed,
                     Facer facer, float lookAhead)
    : _getter(std::move(getter)), _setter(std::move(setter)), _facer(std::move(facer)), _given(std::move(points)),
      _shape(shape), _closed(closed), _lookAhead(std::max(0.0f, lookAhead)) {
    // One extra place for the origin that Build adds to the given points.
    _scratch.reserve(_given.size() + 1);
    _path.Reserve(_given.size() + 1);
}

// With origin 5 and relative points 1 and 2 on one axis, the path runs 5, 6, 7, or 7, 6, 5 when
// reversed.
void PathTrack::Build(Vector3 origin, bool relative, bool reversed) {
    _scratch.clear();
    Vector3 offset = relative ? origin : Vector3(0);
    if (!reversed) {
        _scratch.push_back(origin);
        for (const Vector3& point : _given)
            _scratch.push_back(point + offset);
    } else {
        for (auto it = _given.rbegin(); it != _given.rend(); ++it)
            _scratch.push_back(*it + offset);
        _scratch.push_back(origin);
    }
    _path.Build(_scratch, _shape, _closed);
}

void PathTrack::Begin(bool relative) {
    // A reversed path is already built, and the target now stands at its far end, so reading the
    // origin again would be wrong.
    if (!_reversed)
        Build(_getter(), relative, false);
}

void PathTrack::ReverseNow(bool relative) {
    // The getter must be read before the setter moves the target.
    Build(_getter(), relative, true);
    _reversed = true;
    _setter(_path.PointAt(0));
}

void PathTrack::Apply(float progress, int passes, bool backward) {
    const auto& points = _path.Points();
    if (points.empty())
        return;
    // Each finished pass shifts an open path by its whole extent: from 0 to 10, pass 2 starts at
    // 20. A closed path ends where it began and needs no shift.
    Vector3 offset(0);
    if (passes != 0 && !_path.IsClosed())
        offset = (points.back() - points.front()) * float(passes);
    const float fraction = std::clamp(progress, 0.0f, 1.0f);
    _setter(_path.PointAt(fraction) + offset);
    if (_facer && _lookAhead > 0)
        Face(fraction, backward);
}

void PathTrack::Face(float fraction, bool backward) {
    const float step = backward ? -_lookAhead : _lookAhead;
    // Closed paths wrap round, so 1.03 becomes 0.03 and -0.02 becomes 0.98; open ones stop at
    // their ends.
    auto wrap = [&](float value) {
        if (_path.IsClosed())
            return value - std::floor(value);
        return std::clamp(value, 0.0f, 1.0f);
    };
    Vector3 here = _path.PointAt(fraction);
    Vector3 direction = _path.PointAt(wrap(fraction + step)) - here;
    // At the end of an open path there is nothing ahead: keep heading the way the path arrived.
    if (glm::length(direction) < ShortestDirection)
        direction = here - _path.PointAt(wrap(fraction - step));
    if (glm::length(direction) >= ShortestDirection)
        _facer(glm::normalize(direction));
}
