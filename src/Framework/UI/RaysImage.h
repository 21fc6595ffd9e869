#pragma once

#include "Framework/UI/BaseSpriteImage.h"

namespace ZorvTools::UI {

/// How a sun-burst is cut into triangles and textured.
enum class RaysImageMode {
    Default = 0, ///< an inner polygon plus one trapezoid per ray
    Muddy = 1, ///< one fan from the centre, textured as a disc
};

/// A sun-burst of rays about the element's pivot, reaching to half the smaller side of its rectangle.
class RaysImage : public BaseSpriteImage {
public:
    static void Describe(Fields<RaysImage>& fields);

    /// At least 2; a smaller count is corrected, with a warning, when the mesh is built.
    int RaysCount() const { return _raysCount; }
    void SetRaysCount(int count) { Change(_raysCount, count); }
    /// Width of each ray at its tip, in canvas units.
    float RayWidth() const { return _rayWidth; }
    void SetRayWidth(float width) { Change(_rayWidth, width); }
    /// Radius of the circle the rays start from, in canvas units.
    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float radius) { Change(_innerRadius, radius); }
    RaysImageMode Mode() const { return _mode; }
    void SetMode(RaysImageMode mode) { Change(_mode, mode); }

    /// Half the smaller side of the element's rectangle.
    float GetOuterRadius() const;
    void BuildShape(ShapeMesh& shape) override;

private:
    template <class V>
    void Change(V& field, V value) {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }
    Vector2 CircleUv(float cosine, float sine, float radius, float outer) const;

    int _raysCount = 6;
    float _rayWidth = 10.0f;
    float _innerRadius = 20.0f;
    RaysImageMode _mode = RaysImageMode::Default;
    bool _fillCenter = false;
};

} // namespace ZorvTools::UI
