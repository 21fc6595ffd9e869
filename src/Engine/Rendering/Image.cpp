#include "Engine/Rendering/Image.h"

#include <SDL.h>
#include <SDL_image.h>

Image::Image(int width, int height, glm::u8vec4 fill) : width(std::max(width, 0)), height(std::max(height, 0)) {
    pixels.resize(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.x;
        pixels[i + 1] = fill.y;
        pixels[i + 2] = fill.z;
        pixels[i + 3] = fill.w;
    }
}

glm::u8vec4 Image::Pixel(int x, int y) const {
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
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 0)
            return true;
    return false;
}

bool SaveImagePng(const Image& image, const std::string& path) {
    if (image.IsEmpty())
        return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
