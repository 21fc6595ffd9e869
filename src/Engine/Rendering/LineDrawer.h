#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Mesh.h"

#include <vector>

/// A ribbon through points that always faces the camera, with a width and colour running from its start to its
/// end. Points are in the world, or in the object's space.
class LineDrawer : public Drawable {
public:
    static void Describe(Fields<LineDrawer>& fields);

    const std::vector<Vector3>& Points() const { return _points; }
    void SetPoints(std::vector<Vector3> points) { _points = std::move(points); }
    void SetPoint(size_t index, Vector3 point);
    bool UsesWorldSpace() const { return _worldSpace; }
    void SetUsesWorldSpace(bool world) { _worldSpace = world; }
    /// World units (object units when local).
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float start, float end);
    /// In gamma space, multiplied by the material's colour.
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color start, Color end);

    const Mesh* MeshFor(const Camera& camera) override;
    Matrix4 DrawMatrix() const override;
    MeshBounds WorldBounds() const override;
    bool IsTwoSided() const override { return true; }

private:
    std::vector<Vector3> _points;
    bool _worldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White;
    Color _endColor = Color::White;
    Mesh _strip;
};
