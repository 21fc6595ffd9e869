#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Texture.h"

#include <optional>
#include <vector>

/// One textured, tinted quad of the interface.
struct Quad {
    /// Bottom-left, bottom-right, top-right, top-left, in the space the batch is drawn in (game screen pixels for
    /// the screen's overlay).
    std::array<Vector3, 4> corners{};
    /// Texture coordinates at the same corners; v = 0 is the bottom of the picture.
    std::array<Vector2, 4> uvs{Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    /// In gamma space, straight alpha; one per corner.
    std::array<Color, 4> colors{Color::White, Color::White, Color::White, Color::White};
    /// Empty draws plain colour.
    Ref<Texture> texture;
    /// x, y, width, height in the same space as the corners; what lies outside is not drawn.
    std::optional<Vector4> clip;
};

/// Whether the quad, carried by toArea into the space of area (x, y, width, height), hides every point of area
/// behind opaque colour: an upright rectangle around it, with opaque colours and texture and no clip cutting into it.
bool CoversOpaquely(const Quad& quad, const Matrix4& toArea, Vector4 area);

/// Quads collected in drawing order, drawn later in as few calls as their textures allow. Building a batch needs no
/// graphics device.
class QuadBatch {
public:
    /// An axis-aligned quad from (x, y) with the given size, at depth z.
    void AddRect(Vector4 rect, Color color, Ref<Texture> texture = {}, std::optional<Vector4> clip = {},
                 Vector4 uvRect = Vector4(0, 0, 1, 1), float z = 0.0f);
    void Add(const Quad& quad) { _quads.push_back(quad); }
    void Clear() { _quads.clear(); }
    bool IsEmpty() const { return _quads.empty(); }
    const std::vector<Quad>& Quads() const { return _quads; }

private:
    std::vector<Quad> _quads;
};
