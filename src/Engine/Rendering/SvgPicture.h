#pragma once

#include <string_view>

#include "Engine/Rendering/Image.h"

/// Draws an SVG document (shapes and gradients; no text or filters) to fit within width x height pixels, keeping
/// its aspect; a size of 0 follows the other, and both 0 keep the document's own size. Slicing borders come from
/// a `data-slice` attribute on the root element in the document's units, in CSS order: one to four numbers for
/// top, right, bottom and left. Throws std::runtime_error when the text is not a drawable SVG document.
Image RasterizeSvg(std::string_view svg, int width, int height);
