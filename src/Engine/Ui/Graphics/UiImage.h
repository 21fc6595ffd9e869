#pragma once

#include "Engine/Rendering/Image.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/Layout/LayoutSource.h"

#include <optional>

/// How an image covers its rectangle.
enum class ImageKind {
    Simple, ///< the picture stretched over the rectangle
    Sliced, ///< corners kept at their size, edges stretched one way, the centre both ways
    Filled, ///< only a part shown, growing with the fill amount
};

/// Which way a filled image grows.
enum class FillStyle {
    Horizontal, ///< from the left (origin 0) or the right (1)
    Vertical, ///< from the bottom (origin 0) or the top (1)
    Radial, ///< a full turn about the centre, from the bottom (origin 0), right (1), top (2) or left (3)
};

/// A picture from a texture (or part of one) in the interface: simple, sliced by borders, or filled. It can keep
/// its aspect, take its texture's size, use its own material, and refuse touches on see-through pixels.
class UiImage : public UiGraphic, public ILayoutSource {
public:
    static void Describe(Fields<UiImage>& fields);

    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture);
    /// The part of the texture shown, 0..1 with v = 0 at the bottom: a sprite of a sheet.
    Rect SourceRect() const { return _sourceRect; }
    void SetSourceRect(Rect uvs);
    ImageKind Kind() const { return _kind; }
    void SetKind(ImageKind kind);
    /// Slicing borders in texture pixels; without them the texture's picture gives its own.
    SliceBorders Borders() const;
    void SetBorders(std::optional<SliceBorders> borders);
    /// Texture pixels per canvas unit, for the native size and the borders.
    void SetTexelsPerUnit(float pixels);
    /// Whether a sliced image draws its centre.
    void SetDrawsCenter(bool fills);
    FillStyle GetFillMethod() const { return _fillStyle; }
    /// origin as listed with FillStyle; clockwise matters for radial fills only.
    void SetFill(FillStyle style, int origin = 0, bool clockwise = true);
    /// 0..1 of the picture shown by a filled image.
    float FillFraction() const { return _fillFraction; }
    void SetFillFraction(float amount);
    /// Shrinks a simple or filled picture inside the rectangle to keep its own aspect, centred.
    void SetKeepsAspect(bool preserves);
    /// A touch counts only where the picture's alpha (0..1) is at least this; 0 takes the whole rectangle.
    void SetHitAlphaThreshold(float threshold);

    /// The shown part of the texture at its own size, in canvas units.
    Vector2 PictureSize() const;
    /// Gives the rectangle the native size.
    void SizeToPicture();

    Ref<Texture> DrawnTexture() const override;
    bool AcceptsHitAt(Vector2 localPoint) override;
    LayoutSizes SizesAlong(int axis) const override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    /// Where the picture lies in the rectangle, after keeping its aspect.
    Rect PictureRect() const;
    void BuildSliced(UiMesh& mesh, const Rect& rect) const;
    void BuildFilled(UiMesh& mesh, const Rect& rect) const;
    void Changed();

    Ref<Texture> _texture;
    Rect _sourceRect{0.0f, 0.0f, 1.0f, 1.0f};
    ImageKind _kind = ImageKind::Simple;
    std::optional<SliceBorders> _borders;
    float _texelsPerUnit = 1.0f;
    bool _drawsCenter = true;
    FillStyle _fillStyle = FillStyle::Horizontal;
    int _fillOrigin = 0;
    bool _clockwise = true;
    float _fillFraction = 1.0f;
    bool _keepsAspect = false;
    float _hitAlphaThreshold = 0.0f;
};
