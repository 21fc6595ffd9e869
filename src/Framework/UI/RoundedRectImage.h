#pragma once

#include "Framework/UI/BaseSpriteImage.h"

namespace ZorvTools::UI {

/// A rectangle with rounded corners, the sprite stretched like a nine-slice whose borders are the corner radii.
/// While the corners are linked every corner takes Radius; otherwise each takes its own.
class RoundedRectImage : public BaseSpriteImage {
public:
    static void Describe(Fields<RoundedRectImage>& fields);

    bool IsCornersLinked() const { return _isCornersLinked; }
    void SetIsCornersLinked(bool linked);
    /// Radii in canvas units, at least 0; at most half the smaller side is drawn.
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float LeftBottomRadius() const { return _leftBottomRadius; }
    void SetLeftBottomRadius(float radius) { SetCorner(_leftBottomRadius, radius); }
    float LeftTopRadius() const { return _leftTopRadius; }
    void SetLeftTopRadius(float radius) { SetCorner(_leftTopRadius, radius); }
    float RigthTopRadius() const { return _rigthTopRadius; }
    void SetRigthTopRadius(float radius) { SetCorner(_rigthTopRadius, radius); }
    float RightBottomRadius() const { return _rightBottomRadius; }
    void SetRightBottomRadius(float radius) { SetCorner(_rightBottomRadius, radius); }
    /// Radius while linked; else index 0 left-bottom, 1 right-bottom, 2 right-top, 3 left-top, others Radius.
    float GetRadius(int index) const;

    void BuildShape(ShapeMesh& shape) override;

private:
    void SetCorner(float& field, float radius);

    bool _isCornersLinked = true;
    float _radius = 40.0f;
    float _leftBottomRadius = 40.0f;
    float _leftTopRadius = 40.0f;
    float _rigthTopRadius = 40.0f;
    float _rightBottomRadius = 40.0f;
};

} // namespace ZorvTools::UI
