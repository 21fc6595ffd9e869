/*
 * Turns a texture, or a part of one, into quads for the three kinds of image, and answers layout
 * and touch queries about it. BuildMesh takes the rectangle from PictureRect and draws it whole or
 * passes it to the sliced or filled builder, which match positions to texture coordinates inside
 * _sourceRect. Setters that alter PictureSize go through Changed, which marks the layout as well
 * as the quads.
 */
#include "Engine/Ui/Graphics/UiImage.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(UiImage, UiGraphic);
REGISTER_ENUM(ImageKind, {"Simple", 0}, {"Sliced", 1}, {"Filled", 2});
REGISTER_ENUM(FillStyle, {"Horizontal", 0}, {"Vertical", 1}, {"Radial", 2});

namespace {

/// The point of rect at the same fractions as point has in from.
Vector2 Remap(Vector2 point, const Rect& from, const Rect& to) {
    // The divisor is floored so that an empty rectangle causes no division by zero. With x = 30 in
    // a span from 10 to 50 the fraction is 0.5, which lands on 0.25 in a target span from 0 to
    // 0.5.
    Vector2 fraction = (point - from.Position()) / glm::max(from.Size(), Vector2(1e-6f));
    return to.Position() + fraction * to.Size();
}

/// Where a ray from the rectangle's centre at an angle (radians, 0 along +x, counter-clockwise) leaves it.
Vector2 EdgePoint(const Rect& rect, float angle) {
    Vector2 center = rect.Center();
    Vector2 half = rect.Size() * 0.5f;
    Vector2 direction(std::cos(angle), std::sin(angle));
    // The ray reaches a vertical side after tx and a horizontal one after ty, and leaves at the
    // nearer. In a 200 by 100 rectangle at 45 degrees tx is about 141 and ty about 71, so it
    // leaves through the top, (50, 50) from the centre. An axis it hardly moves along gets a huge
    // distance, so the other decides.
    float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return center + direction * std::min(tx, ty);
}

} // namespace

void UiImage::Describe(Fields<UiImage>& fields) {
    fields.Add("_texture", &UiImage::_texture);
    fields.Add("_kind", &UiImage::_kind);
    fields.Add("_texelsPerUnit", &UiImage::_texelsPerUnit);
    fields.Add("_drawsCenter", &UiImage::_drawsCenter);
    fields.Add("_fillStyle", &UiImage::_fillStyle);
    fields.Add("_fillOrigin", &UiImage::_fillOrigin);
    fields.Add("_clockwise", &UiImage::_clockwise);
    fields.Add("_fillFraction", &UiImage::_fillFraction);
    fields.Add("_keepsAspect", &UiImage::_keepsAspect);
    fields.Add("_hitAlphaThreshold", &UiImage::_hitAlphaThreshold);
}

void UiImage::Changed() {
    SetDirty();
    if (auto* rect = dynamic_cast<UiRect*>(&GetTransform()))
        LayoutRebuild::MarkDirty(*rect);
}

void UiImage::SetTexture(Ref<Texture> texture) {
    _texture = texture;
    Changed();
}

void UiImage::SetSourceRect(Rect uvs) {
    _sourceRect = uvs;
    Changed();
}

void UiImage::SetKind(ImageKind kind) {
    _kind = kind;
    SetDirty();
}

SliceBorders UiImage::Borders() const {
    // Borders set by code win over the texture's own even when they are all zero; SetBorders with
    // an empty optional goes back to the texture's.
    if (_borders)
        return *_borders;
    const Texture* texture = DrawnTexture().Get();
    return texture ? texture->Pixels().slice : SliceBorders{};
}

void UiImage::SetBorders(std::optional<SliceBorders> borders) {
    _borders = borders;
    SetDirty();
}

void UiImage::SetTexelsPerUnit(float pixels) {
    // Kept above zero because sizes and borders are divided by it.
    _texelsPerUnit = std::max(pixels, 1e-4f);
    Changed();
}

void UiImage::SetDrawsCenter(bool fills) {
    _drawsCenter = fills;
    SetDirty();
}

void UiImage::SetFill(FillStyle style, int origin, bool clockwise) {
    _fillStyle = style;
    _fillOrigin = origin;
    _clockwise = clockwise;
    SetDirty();
}

void UiImage::SetFillFraction(float amount) {
    // Clamped before the comparison, so asking a full image for 1.2 becomes 1 and costs no
    // rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == _fillFraction)
        return;
    _fillFraction = amount;
    SetDirty();
}

void UiImage::SetKeepsAspect(bool preserves) {
    _keepsAspect = preserves;
    SetDirty();
}

void UiImage::SetHitAlphaThreshold(float threshold) {
    _hitAlphaThreshold = std::clamp(threshold, 0.0f, 1.0f);
}

Ref<Texture> UiImage::DrawnTexture() const {
    return _texture ? _texture : UiGraphic::DrawnTexture();
}

Vector2 UiImage::PictureSize() const {
    const Texture* texture = DrawnTexture().Get();
    if (!texture)
        return Vector2(0.0f);
    // A 256 by 128 texture showing its left half at 2 texels per unit measures 64 by 64 units.
    return Vector2(float(texture->Width()) * _sourceRect.width, float(texture->Height()) * _sourceRect.height) /
           _texelsPerUnit;
}

void UiImage::SizeToPicture() {
    Frame().SetSize(PictureSize());
}

LayoutSizes UiImage::SizesAlong(int axis) const {
    Vector2 native = PictureSize();
    // A sliced image reports the sum of its two borders instead of the picture's size, as its
    // middle can stretch: borders of 12 and 20 texels at 2 per unit give 16.
    if (_kind == ImageKind::Sliced) {
        SliceBorders borders = Borders();
        float least = float(axis == 0 ? borders.left + borders.right : borders.top + borders.bottom) / _texelsPerUnit;
        return {0.0f, least, 0.0f};
    }
    return {0.0f, native[axis], 0.0f};
}

Rect UiImage::PictureRect() const {
    Rect rect = Frame().GetRect();
    Vector2 native = PictureSize();
    if (!_keepsAspect || _kind == ImageKind::Sliced || native.x <= 0.0f || native.y <= 0.0f)
        return rect;
    float aspect = native.x / native.y;
    Vector2 size = rect.Size();
    // The side too long for the aspect is the one shortened, so the picture never outgrows the
    // rectangle. A 2:1 picture in 300 by 100 becomes 200 by 100, starting 50 in from the left.
    if (size.x / std::max(size.y, 1e-6f) > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    Vector2 corner = rect.Center() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

void UiImage::BuildMesh(UiMesh& mesh) {
    Rect rect = PictureRect();
    switch (_kind) {
    case ImageKind::Simple:
        mesh.AddRect(rect, _sourceRect, Color::White);
        return;
    case ImageKind::Sliced:
        BuildSliced(mesh, rect);
        return;
    case ImageKind::Filled:
        BuildFilled(mesh, rect);
        return;
    }
}

void UiImage::BuildSliced(UiMesh& mesh, const Rect& rect) const {
    const Texture* texture = DrawnTexture().Get();
    SliceBorders borders = Borders();
    if (!texture || borders.IsEmpty()) {
        mesh.AddRect(rect, _sourceRect, Color::White);
        return;
    }
    Vector2 pixels(float(texture->Width()), float(texture->Height()));
    // Borders in canvas units, shrunk alike where the rectangle is smaller than both together.
    Vector2 low = Vector2(float(borders.left), float(borders.bottom)) / _texelsPerUnit;
    Vector2 high = Vector2(float(borders.right), float(borders.top)) / _texelsPerUnit;
    for (int axis = 0; axis < 2; ++axis) {
        float sum = low[axis] + high[axis];
        // Each axis is shrunk on its own: borders of 30 and 50 in a width of 40 are halved to 15
        // and 25, so they meet without crossing.
        if (sum > rect.Size()[axis] && sum > 0.0f) {
            float shrink = rect.Size()[axis] / sum;
            low[axis] *= shrink;
            high[axis] *= shrink;
        }
    }
    // Taken from the unshrunk borders, so a squeezed corner still shows all of its artwork. The
    // divisor is the full texture size because coordinates run over the whole texture, even when
    // only a part is shown.
    Vector2 uvLow = Vector2(float(borders.left), float(borders.bottom)) / pixels;
    Vector2 uvHigh = Vector2(float(borders.right), float(borders.top)) / pixels;
    // Four cuts per axis bound three columns and three rows. The same index in xs and us, or in ys
    // and vs, names the same cut.
    float xs[4] = {rect.x, rect.x + low.x, rect.x + rect.width - high.x, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + low.y, rect.y + rect.height - high.y, rect.y + rect.height};
    float us[4] = {_sourceRect.x, _sourceRect.x + uvLow.x, _sourceRect.x + _sourceRect.width - uvHigh.x,
                   _sourceRect.x + _sourceRect.width};
    float vs[4] = {_sourceRect.y, _sourceRect.y + uvLow.y, _sourceRect.y + _sourceRect.height - uvHigh.y,
                   _sourceRect.y + _sourceRect.height};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_drawsCenter)
                continue;
            Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // A border of zero, or two borders that use up the whole length, leaves cells without
            // area.
            if (part.width <= 0.0f || part.height <= 0.0f)
                continue;
            mesh.AddRect(part, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, Color::White);
        }
}

void UiImage::BuildFilled(UiMesh& mesh, const Rect& rect) const {
    if (_fillFraction <= 0.0f)
        return;
    if (_fillStyle != FillStyle::Radial) {
        int axis = _fillStyle == FillStyle::Horizontal ? 0 : 1;
        Rect part = rect;
        float length = rect.Size()[axis] * _fillFraction;
        if (axis == 0) {
            part.width = length;
            if (_fillOrigin == 1)
                part.x = rect.x + rect.width - length;
        } else {
            part.height = length;
            if (_fillOrigin == 1)
                part.y = rect.y + rect.height - length;
        }
        // The coordinates are cut in the same proportion as the rectangle, so the picture is
        // uncovered, not squeezed. A fraction of 0.25 from the right of a 200 wide rectangle
        // covers its last 50 units and the last quarter of the source.
        Vector2 uv0 = Remap(part.Position(), rect, _sourceRect);
        Vector2 uv1 = Remap(part.Position() + part.Size(), rect, _sourceRect);
        mesh.AddRect(part, Rect::FromMinMax(uv0, uv1), Color::White);
        return;
    }
    // A wedge from the origin's direction, swept by the fill amount; the rectangle's corners inside the sweep are
    // added as points so that each triangle of the fan lies along one edge.
    static constexpr float OriginAngles[4] = {-Pi / 2, 0.0f, Pi / 2, Pi};
    float start = OriginAngles[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise sweep is negative: a quarter from the bottom
    // runs from -pi/2 to -pi, the left side.
    float sweep = 2.0f * Pi * _fillFraction * (_clockwise ? -1.0f : 1.0f);
    // Holds unsigned distances from the start, measured the way the sweep turns, so one ascending
    // sort serves both directions.
    std::vector<float> angles{0.0f};
    Vector2 center = rect.Center();
    for (Vector2 corner : {Vector2(rect.x, rect.y), Vector2(rect.x + rect.width, rect.y),
                           Vector2(rect.x + rect.width, rect.y + rect.height), Vector2(rect.x, rect.y + rect.height)}) {
        float angle = std::atan2(corner.y - center.y, corner.x - center.x) - start;
        // The corner's offset from the start, measured the way the sweep turns, in 0..2 pi.
        float along = std::fmod(_clockwise ? -angle : angle, 2.0f * Pi);
        // The remainder keeps the sign of its input, so -pi/2 has to become 3 pi/2 here.
        if (along < 0.0f)
            along += 2.0f * Pi;
        // In a square half filled from the bottom, the corners at pi/4 and 3 pi/4 are kept and the
        // other two dropped, which gives three triangles.
        if (along < std::abs(sweep))
            angles.push_back(along);
    }
    angles.push_back(std::abs(sweep));
    std::sort(angles.begin(), angles.end());
    Vector2 centerUv = Remap(center, rect, _sourceRect);
    float turn = _clockwise ? -1.0f : 1.0f;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // A corner lying on the start or the end of the sweep would add a triangle without area.
        if (angles[i + 1] - angles[i] < 1e-6f)
            continue;
        Vector2 a = EdgePoint(rect, start + turn * angles[i]);
        Vector2 b = EdgePoint(rect, start + turn * angles[i + 1]);
        mesh.AddTriangle({center, a, b}, {centerUv, Remap(a, rect, _sourceRect), Remap(b, rect, _sourceRect)},
                         Color::White);
    }
}

bool UiImage::AcceptsHitAt(Vector2 localPoint) {
    if (_hitAlphaThreshold <= 0.0f)
        return true;
    const Texture* texture = DrawnTexture().Get();
    // Without pixels to look up, the touch counts as if no threshold were set.
    if (!texture || texture->Pixels().IsEmpty())
        return true;
    Rect picture = PictureRect();
    // With the aspect kept, the margins around the picture refuse touches too.
    if (!picture.Contains(localPoint))
        return false;
    Vector2 uv = Remap(localPoint, picture, _sourceRect);
    const Image& pixels = texture->Pixels();
    int x = std::clamp(int(uv.x * float(pixels.width)), 0, pixels.width - 1);
    // Coordinates count from the bottom but pixel rows from the top, so v is turned over: 0.75 in
    // a picture 100 high reads row 25. The clamp keeps a coordinate of exactly 1 on the last
    // column, and 0 on the last row.
    int y = std::clamp(int((1.0f - uv.y) * float(pixels.height)), 0, pixels.height - 1);
    return float(pixels.Pixel(x, y).w) / 255.0f >= _hitAlphaThreshold;
}
