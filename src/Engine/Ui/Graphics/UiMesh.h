#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/QuadBatch.h"

#include <array>
#include <vector>

/// The quads that a graphic draws, in the graphic's own space (z = 0), with texture coordinates and colours. A
/// triangle is a quad whose last two corners meet. Quads of every winding are drawn.
class UiMesh {
public:
    void Clear() {
        _quads.clear();
        _texture = nullptr;
    }
    bool IsEmpty() const { return _quads.empty(); }
    const std::vector<Quad>& Quads() const { return _quads; }

    /// Corners and coordinates bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                 const std::array<Color, 4>& colors);
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color);
    /// An axis-aligned quad showing the part uvRect of the texture.
    void AddRect(const Rect& rect, const Rect& uvRect, Color color);
    void AddTriangle(const std::array<Vector2, 3>& corners, const std::array<Vector2, 3>& uvs, Color color);
    /// The texture of the quads added from now on; empty leaves them to the graphic's main texture.
    void SetTexture(Ref<Texture> texture) { _texture = texture; }
    /// Multiplies every colour, alpha included.
    void Tint(Color tint);

private:
    std::vector<Quad> _quads;
    Ref<Texture> _texture;
};

/// A colour as the renderer's quads take it.
inline Vector4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
