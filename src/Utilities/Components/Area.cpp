/*
 * Draws random points between box corners worked out ahead of time; the corners change only in
 * Measure, which runs on creation and from SetBox.
 */
#include "Utilities/Components/Area.h"

#include "Engine/Scene/Transform.h"
#include "Utilities/Random.h"

REGISTER_COMPONENT(Area, Component);

void Area::Describe(Fields<Area>& fields) {
    fields.Add("_center", &Area::_center);
    fields.Add("_size", &Area::_size);
}

Vector3 Area::GetLocalPosition() const {
    return Quib::Random::Vector3(_localMin, _localMax);
}

Vector3 Area::GetGlobalPosition() const {
    return Quib::Random::Vector3(_globalMin, _globalMax);
}

void Area::SetBox(Vector3 center, Vector3 size) {
    _center = center;
    _size = size;
    Measure();
}

void Area::OnCreate() {
    Measure();
}

void Area::Measure() {
    _worldCenter = GetTransform().Position() + _center;
    // On one axis, _center 1 and _size 4 give a local range of -1 to 3; with the object at 10 the
    // world range is 9 to 13.
    _localMin = _center - _size / 2.0f;
    _localMax = _center + _size / 2.0f;
    _globalMin = _worldCenter - _size / 2.0f;
    _globalMax = _worldCenter + _size / 2.0f;
}
