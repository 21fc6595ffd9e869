#pragma once

#include "Engine/Rendering/Image.h"
#include "PreviewCatalog.h"

#include <cstdint>
#include <string>
#include <vector>

class RenderSystem;

/// How a sheet is laid out, in pixels.
struct SheetLayout {
    int cell = 360; ///< each picture is a square this wide
    int label = 64; ///< a strip under each picture, left for its label
    int columns = 0; ///< 0 picks up to four
    int gap = 12;
};

/// What one cell drew.
struct SheetEntry {
    std::string label;
    int64_t triangles = 0; ///< of the subject alone
    int drawCalls = 0; ///< of the whole cell, floor included
};

struct Sheet {
    Image image;
    std::vector<SheetEntry> entries;
};

/// Draws each subject on a pastel floor under the game's light, framed from above and in front, into one sheet.
Sheet DrawSheet(RenderSystem& renderer, const std::vector<PreviewSubject>& subjects, const SheetLayout& layout);
