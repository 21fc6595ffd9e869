#pragma once

#include <optional>

#include "Engine/Rendering/Image.h"
#include "PreviewCatalog.h"

#include <cstdint>
#include <string>
#include <vector>

class RenderSystem;

/// How a sheet is laid out, in pixels, and how long particles play before their picture.
struct SheetLayout {
    int cell = 360; ///< each picture is a square this wide, with its label below
    int columns = 0; ///< 0 picks up to four
    int gap = 12;
    float particleSeconds = 1.0f;

    /// The height of the strip under each picture that holds its label.
    int LabelHeight() const;
};

/// What one cell drew.
struct SheetEntry {
    std::string name;
    int64_t triangles = 0; ///< of the subject alone, particles included
    int drawCalls = 0; ///< of the subject alone
};

struct Sheet {
    Image image;
    std::vector<SheetEntry> entries;
    bool labelled = false; ///< false when the label font is not installed
};

/// Draws each subject in its own pose, lit as in the game: models and templates on a pastel floor under the key
/// light, scenes in their own setting. Each is seen from above and in front, framed by what it draws, and named under
/// its picture in cocoa Dosis with its triangle count.
Sheet DrawSheet(RenderSystem& renderer, const std::vector<PreviewSubject>& subjects, const SheetLayout& layout);

/// Draws the subject once through the camera at cameraPath under one of its roots (a disabled anchor camera serves),
/// in its pose and view, at the game screen's portrait shape width pixels wide; none when no camera is there.
std::optional<Image> DrawThrough(RenderSystem& renderer, const PreviewSubject& subject, const std::string& cameraPath,
                                 int width);
