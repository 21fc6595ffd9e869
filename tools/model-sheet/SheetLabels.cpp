/*
 * Blends a line of text into the lower left of a picture, with a font face made on the first draw
 * and kept at the size chosen then.
 */
#include "SheetLabels.h"

#include <algorithm>

#include "Engine/Rendering/FontFiles.h"

namespace {

const glm::u8vec4 Cocoa(0x5B, 0x3A, 0x29, 255);

} // namespace

void SheetLabels::Draw(Image& picture, std::string_view text) {
    if (!_tried) {
        // Set before the search, so a missing font is looked for only once.
        _tried = true;
        // A picture 320 pixels high gives a size of about 29; below 132 the floor of 12 holds.
        if (auto path = FindFontFile("Dosis-ExtraBold.otf"))
            _face.emplace(*path, std::max(12.0f, static_cast<float>(picture.height) / 11.0f));
    }
    if (!_face)
        return;
    Image caption = _face->RenderText(text, Cocoa);
    int left = picture.width / 24;
    int top = picture.height - caption.height - picture.height / 40;
    for (int y = 0; y < caption.height; ++y)
        for (int x = 0; x < caption.width; ++x) {
            int px = left + x;
            int py = top + y;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
                continue;
            glm::u8vec4 ink = caption.Pixel(x, y);
            glm::vec4 under(picture.Pixel(px, py));
            float a = static_cast<float>(ink.w) / 255.0f;
            glm::vec4 mixed = glm::mix(under, glm::vec4(ink), a);
            // Adding 0.5 turns the cut to whole bytes into rounding.
            picture.SetPixel(px, py, glm::u8vec4(mixed.x + 0.5f, mixed.y + 0.5f, mixed.z + 0.5f, 255));
        }
}
