/*
 * Builds a camera-facing strip from a list of points. The setters only store values; the mesh is
 * rebuilt from them whenever it is asked for, for the camera given. Both the mesh and the bounds
 * start in the space the points are in, and nothing is drawn or bounded with fewer than two
 * points.
 */
#include "Engine/Rendering/LineDrawer.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(LineDrawer, Drawable);

void LineDrawer::Describe(Fields<LineDrawer>& fields) {
    fields.Add("_points", &LineDrawer::_points);
    fields.Add("_worldSpace", &LineDrawer::_worldSpace);
    fields.Add("_startWidth", &LineDrawer::_startWidth);
    fields.Add("_endWidth", &LineDrawer::_endWidth);
    fields.Add("_startColor", &LineDrawer::_startColor);
    fields.Add("_endColor", &LineDrawer::_endColor);
}

void LineDrawer::SetPoint(size_t index, Vector3 point) {
    // Growing fills the gap with the new point: setting index 5 of a two-point line makes points 2
    // to 5 all equal to it.
    if (index >= _points.size())
        _points.resize(index + 1, point);
    _points[index] = point;
}

void LineDrawer::SetWidths(float start, float end) {
    _startWidth = start;
    _endWidth = end;
}

void LineDrawer::SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
}

Matrix4 LineDrawer::DrawMatrix() const {
    return _worldSpace ? Matrix4(1.0f) : Drawable::DrawMatrix();
}

const Mesh* LineDrawer::MeshFor(const Camera& camera) {
    size_t count = _points.size();
    if (count < 2)
        return nullptr;
    // Each point gets two vertices spread across the line, at right angles to it and to the view.
    Matrix4 toWorld = DrawMatrix();
    Matrix4 toLocal = glm::inverse(toWorld);
    // The eye is a position (w = 1) and the view a direction (w = 0), so only the eye is moved by
    // the translation.
    Vector3 eye = Vector3(toLocal * Vector4(camera.Position(), 1.0f));
    Vector3 viewForward = Vector3(toLocal * Vector4(camera.Forward(), 0.0f));
    bool orthographic = camera.GetProjection() == Projection::Orthographic;
    MeshData data;
    data.positions.reserve(count * 2);
    data.colors.reserve(count * 2);
    data.uvs.reserve(count * 2);
    data.normals.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        Vector3 point = _points[i];
        // Inner points use the direction between both neighbours, which smooths the joints; the
        // two ends use their single segment.
        Vector3 along = _points[std::min(i + 1, count - 1)] - _points[i > 0 ? i - 1 : 0];
        Vector3 toEye = orthographic ? -viewForward : eye - point;
        Vector3 side = glm::cross(along, toEye);
        float length = glm::length(side);
        // The cross product vanishes where neighbours coincide or the line runs straight at the
        // eye; a fixed side avoids dividing by zero.
        side = length > 1e-8f ? side / length : Vector3(0.0f, 1.0f, 0.0f);
        // Goes by index, not distance: three points get 0, 0.5 and 1 however they are spaced.
        float t = float(i) / float(count - 1);
        float half = glm::mix(_startWidth, _endWidth, t) * 0.5f;
        Color color = LerpUnclamped(_startColor, _endColor, t);
        Vector3 normal = glm::length(toEye) > 1e-8f ? glm::normalize(toEye) : Vector3(0.0f, 0.0f, -1.0f);
        data.positions.push_back(point - side * half);
        data.positions.push_back(point + side * half);
        for (int k = 0; k < 2; ++k) {
            data.colors.push_back({color.r, color.g, color.b, color.a});
            data.normals.push_back(normal);
            data.uvs.push_back({t, float(k)});
        }
    }
    // Points 0 and 1 own vertices 0 to 3, giving triangles 0 2 1 and 1 2 3.
    for (uint32_t i = 0; i + 1 < count; ++i) {
        uint32_t a = i * 2;
        data.indices.insert(data.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    // The one mesh is overwritten by each call, so the returned pointer shows the strip for the
    // latest camera only.
    _strip.SetData(std::move(data));
    return &_strip;
}

MeshBounds LineDrawer::WorldBounds() const {
    if (_points.size() < 2)
        return {};
    MeshBounds local{_points.front(), _points.front()};
    for (const Vector3& point : _points) {
        local.min = glm::min(local.min, point);
        local.max = glm::max(local.max, point);
    }
    // The ribbon may turn any way with the camera, so the box grows by half the greater width on
    // every axis.
    float reach = std::max(_startWidth, _endWidth) * 0.5f;
    local.min -= Vector3(reach);
    local.max += Vector3(reach);
    return ToWorld(local);
}
