#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Texture.h"

#include <string>

/// A glyph's picture in the atlas and where it sits against the pen, in pixels of the size it was drawn at.
struct AtlasGlyph {
    Ref<Texture> texture; ///< empty for a glyph with nothing to draw (a space)
    Rect uvs; ///< in the texture, v = 0 at the bottom
    int width = 0;
    int height = 0;
    float left = 0.0f; ///< from the pen to the picture's left edge
    float top = 0.0f; ///< from the baseline up to the picture's top edge
};

/// Pictures of glyphs and emoji for text, packed into shared textures so that a text draws in one batch. Each
/// picture is made once per key; textures are uploaded once a frame at most.
class GlyphAtlas {
public:
    /// The glyph stored under key, or nullptr when there is none yet.
    static const AtlasGlyph* Find(const std::string& key);
    /// Stores a picture (white with alpha for text, colour for emoji) under key, with its placement.
    static const AtlasGlyph& Add(const std::string& key, const Image& picture, float left, float top);
    /// Hands changed pages to their textures; the interface calls it before drawing.
    static void UploadAll();
};
