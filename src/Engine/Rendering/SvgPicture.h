#pragma once

#include <string_view>

#include "Engine/Rendering/Image.h"
#include "Engine/Rendering/Texture.h"

/// Draws an SVG document (shapes and gradients; no text or filters) to fit within width x height pixels, keeping
/// its aspect; a size of 0 follows the other, and both 0 keep the document's own size. Slicing borders come from
/// a `data-slice` attribute on the root element in the document's units, in CSS order: one to four numbers for
/// top, right, bottom and left. Throws std::runtime_error when the text is not a drawable SVG document.
Image RasterizeSvg(std::string_view svg, int width, int height);

/// How a picture file of content becomes a texture, from attributes on the document's root element:
/// `data-size`, the pixels to draw it at (width, then height; one number sets the width; 0 follows the other; the
/// document's own size without it), `data-filter` ("mipmapped", the default, "linear" or "nearest") and
/// `data-wrap` ("clamp", the default, "repeat" or "mirror").
struct SvgTextureOptions {
    int width = 0;
    int height = 0;
    TextureFilter filter = TextureFilter::Mipmapped;
    TextureWrap wrap = TextureWrap::Clamp;
};

/// Reads the options of an SVG document; throws std::runtime_error naming the attribute that is wrong.
SvgTextureOptions ReadSvgTextureOptions(std::string_view svg);
