#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

/// Insets of a sliced picture, in pixels: the corners keep their size and the edges stretch one way.
struct SliceBorders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const SliceBorders&) const = default;
};

/// A picture in memory: RGBA, 8 bits a channel, straight (not premultiplied) alpha, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< width * height * 4 bytes
    SliceBorders slice;

    Image() = default;
    /// A picture of the given size filled with one colour.
    Image(int width, int height, glm::u8vec4 fill = glm::u8vec4(0));

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// The pixel at column x, row y from the top; both must be inside the picture.
    glm::u8vec4 Pixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 color);
    /// True when some pixel is not fully transparent.
    bool HasVisiblePixels() const;
    /// True when the picture has pixels and every one of them is fully opaque.
    bool IsOpaque() const;
};

/// Gives fully transparent pixels the colour of the nearest visible ones, keeping their alpha at 0, so that
/// filtering and mipmaps do not darken or tint the edges of shapes. A picture with no visible pixel is left as it is.
void SpreadColourIntoClear(Image& image);

/// Writes a picture as a PNG file; false when it is empty or the file cannot be written.
bool SaveImagePng(const Image& image, const std::string& path);
