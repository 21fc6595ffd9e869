#pragma once

#include <optional>
#include <string_view>

#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/Image.h"

/// Writes a caption in cocoa Dosis along the bottom of a picture; does nothing when the font is not installed.
class SheetLabels {
public:
    void Draw(Image& picture, std::string_view text);

private:
    std::optional<FontFace> _face;
    bool _tried = false;
};
