/*
 * Fills, reads, tests and saves RGBA pictures held as one flat byte array, four bytes a pixel and
 * row after row. The single-pixel methods and the spreading of colour find a pixel by the same
 * row-times-width arithmetic, while the alpha tests walk every fourth byte. Saving wraps the same
 * bytes in an SDL surface for the PNG writer. Spreading works outward from the visible pixels in
 * rings, then fills what is left with one mean colour, and writes only colour bytes, so alpha
 * stays as it was.
 */
#include "Engine/Rendering/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

// A negative size counts as 0, so Image(-3, 5) has width 0, no bytes, and is empty.
Image::Image(int width, int height, glm::u8vec4 fill) : width(std::max(width, 0)), height(std::max(height, 0)) {
    // The parameters hide the members, so this-> is needed to get the clamped sizes. Widening
    // before the multiplication keeps a big picture from overflowing int.
    pixels.resize(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.x;
        pixels[i + 1] = fill.y;
        pixels[i + 2] = fill.z;
        pixels[i + 3] = fill.w;
    }
}

glm::u8vec4 Image::Pixel(int x, int y) const {
    // Byte offset of the pixel's red: in a picture 10 wide, x 3 and y 2 give (2 * 10 + 3) * 4 =
    // 92. Nothing checks the range here.
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void Image::SetPixel(int x, int y, glm::u8vec4 color) {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    pixels[i] = color.x;
    pixels[i + 1] = color.y;
    pixels[i + 2] = color.z;
    pixels[i + 3] = color.w;
}

bool Image::HasVisiblePixels() const {
    // Starting at 3 and stepping by 4 visits the alpha bytes alone.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 0)
            return true;
    return false;
}

bool Image::IsOpaque() const {
    // With no pixels the loop below would find nothing against it and answer true.
    if (IsEmpty())
        return false;
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255)
            return false;
    return true;
}

bool SaveImagePng(const Image& image, const std::string& path) {
    if (image.IsEmpty())
        return false;
    // The surface borrows the picture's bytes instead of copying them, so the picture must outlive
    // it. The row length is width * 4 because rows have no padding.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed either
    // way.
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

void SpreadColourIntoClear(Image& image) {
    if (image.IsEmpty())
        return;
    const int width = image.width, height = image.height;
    auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4; };
    // One entry a pixel, not a byte: 1 once the pixel has a colour that others may take.
    std::vector<std::uint8_t> known(static_cast<std::size_t>(width) * height);
    glm::dvec3 total(0.0);
    std::size_t visible = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (image.pixels[at(x, y) + 3] > 0) {
                known[static_cast<std::size_t>(y) * width + x] = 1;
                // Colours are summed without weighing by alpha, so a pixel of alpha 1 counts as
                // much as one of 255.
                total += glm::dvec3(image.pixels[at(x, y)], image.pixels[at(x, y) + 1], image.pixels[at(x, y) + 2]);
                ++visible;
            }
    // With nothing visible there is no colour to spread, and the mean below would divide by zero.
    if (visible == 0)
        return;
    // Rings grow outward one pixel a pass, each pixel taking the mean of its known neighbours; past the rings
    // that matter for the smallest mipmaps the rest takes the picture's mean colour. Each pass visits only the
    // pixels next to the last ring, so that a large clear picture costs no more than its rings.
    constexpr int MaxRings = 32;
    // Marks pixels already put in a ring, since one pixel can touch several of the ring before and
    // must be listed once.
    std::vector<std::uint8_t> queued(known.size());
    std::vector<std::size_t> ring, next;
    auto queueNeighbours = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                    continue;
                std::size_t index = static_cast<std::size_t>(ny) * width + nx;
                if (!known[index] && !queued[index]) {
                    queued[index] = 1;
                    next.push_back(index);
                }
            }
    };
    // The first ring is found by a full scan: the clear pixels with a visible one among their
    // eight neighbours.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::size_t index = static_cast<std::size_t>(y) * width + x;
            if (known[index])
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    touches = nx >= 0 && ny >= 0 && nx < width && ny < height &&
                              known[static_cast<std::size_t>(ny) * width + nx];
                }
            if (touches) {
                queued[index] = 1;
                next.push_back(index);
            }
        }
    for (int pass = 0; pass < MaxRings && !next.empty(); ++pass) {
        ring.swap(next);
        next.clear();
        for (std::size_t index : ring) {
            const int x = static_cast<int>(index % width), y = static_cast<int>(index / width);
            glm::ivec3 sum(0);
            // Cannot stay 0: a pixel is queued only when it touches a known one, so the division
            // below holds.
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height ||
                        known[static_cast<std::size_t>(ny) * width + nx] != 1)
                        continue;
                    sum += glm::ivec3(image.pixels[at(nx, ny)], image.pixels[at(nx, ny) + 1],
                                      image.pixels[at(nx, ny) + 2]);
                    ++count;
                }
            // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2
            // = 3.
            for (int c = 0; c < 3; ++c)
                image.pixels[at(x, y) + c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
        // Marked only after the whole ring is coloured; otherwise pixels would take colour from
        // others of their own ring and the result would depend on their order.
        for (std::size_t index : ring)
            known[index] = 1;
        for (std::size_t index : ring)
            queueNeighbours(static_cast<int>(index % width), static_cast<int>(index / width));
    }
    glm::dvec3 mean = total / static_cast<double>(visible);
    // What is still unknown lies more than 32 pixels from any visible one, counting diagonal steps
    // as one.
    for (std::size_t index = 0; index < known.size(); ++index)
        if (!known[index])
            for (int c = 0; c < 3; ++c)
                image.pixels[index * 4 + c] = static_cast<std::uint8_t>(std::lround(mean[c]));
}
