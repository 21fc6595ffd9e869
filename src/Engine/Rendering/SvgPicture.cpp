/*
 * Turns SVG text into an image through SDL_image and reads slicing and texture settings from
 * attributes of the root element. Both public functions first cut out the root's opening tag and
 * throw when there is none. Attribute lookup and number parsing then scan that piece of text
 * directly, without an XML parser. RasterizeSvg needs the tag again after drawing, to scale the
 * slice borders to the size that was really drawn. ReadSvgTextureOptions only reads text, and no
 * state is kept between calls.
 */
#include "Engine/Rendering/SvgPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace {

// The limit for each side in pixels. RasterizeSvg clamps to it silently, while
// ReadSvgTextureOptions refuses a larger `data-size`.
constexpr int MaxSide = 8192;

// The text of the root element's opening tag, from "<svg" to its closing '>'.
std::string_view RootTag(std::string_view svg) {
    std::size_t start = svg.find("<svg");
    while (start != std::string_view::npos) {
        // The next character must end the name, so "<svgfoo" is passed over. Text that stops right
        // after "<svg" still counts as a match.
        char after = start + 4 < svg.size() ? svg[start + 4] : '>';
        if (after == ' ' || after == '\t' || after == '\n' || after == '\r' || after == '>' || after == '/')
            break;
        start = svg.find("<svg", start + 4);
    }
    if (start == std::string_view::npos)
        return {};
    std::size_t end = svg.find('>', start);
    // The '>' itself is left out, and a tag that is never closed runs to the end of the text.
    return svg.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Finds a quoted value by plain search: a hit counts only with white space before it and '=' after
// it, so "width" does not match inside "stroke-width". The result is a view into the tag and lives
// only as long as the document's text. A missing attribute or an unclosed quote gives nullopt, but
// an empty value gives an empty view.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        bool startsWord =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        std::size_t equals = at + name.size();
        while (equals < tag.size() && tag[equals] == ' ')
            ++equals;
        if (startsWord && equals < tag.size() && tag[equals] == '=') {
            std::size_t quote = tag.find_first_of("\"'", equals);
            if (quote == std::string_view::npos)
                return std::nullopt;
            // The closing quote must be of the same kind as the opening one, so the other kind may
            // appear inside the value.
            std::size_t close = tag.find(tag[quote], quote + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            return tag.substr(quote + 1, close - quote - 1);
        }
        at += name.size();
    }
    return std::nullopt;
}

// Reads numbers parted by spaces or commas and drops a unit after each, so "10px 20" gives 10 and
// 20. Parsing stops at the first thing that is no number and keeps what came before; callers must
// check the count.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t' || text[i] == '\n') {
            ++i;
            continue;
        }
        float value = 0.0f;
        // from_chars ignores the locale, so '.' is the decimal point everywhere. It does not skip
        // leading white space, which is why separators are consumed above.
        auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (error != std::errc())
            break;
        numbers.push_back(value);
        i = static_cast<std::size_t>(end - text.data());
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])))
            ++i; // a unit such as "px"
    }
    return numbers;
}

// The width of the document in the units that its shapes are drawn in.
std::optional<float> UserWidth(std::string_view tag) {
    // The view box goes first because it sets the units of the shapes, while `width` may be a
    // different display size. Its third number is the width; a box without four numbers or with no
    // positive width falls through to `width`.
    if (auto viewBox = Attribute(tag, "viewBox")) {
        std::vector<float> box = Numbers(*viewBox);
        if (box.size() == 4 && box[2] > 0.0f)
            return box[2];
    }
    if (auto width = Attribute(tag, "width")) {
        std::vector<float> w = Numbers(*width);
        if (!w.empty() && w[0] > 0.0f)
            return w[0];
    }
    return std::nullopt;
}

// Missing sides are filled in as in CSS. With "4 8" at 2 pixels per unit, top and bottom are 4 and
// right and left are 8, which returns 16, 8, 16, 8 in the order left, top, right, bottom.
SliceBorders Slice(std::string_view tag, float pixelsPerUnit) {
    std::optional<std::string_view> text = Attribute(tag, "data-slice");
    if (!text)
        return {};
    std::vector<float> v = Numbers(*text);
    if (v.empty() || v.size() > 4)
        throw std::runtime_error(fmt::format("data-slice \"{}\" needs one to four numbers", *text));
    float top = v[0];
    float right = v.size() > 1 ? v[1] : top;
    float bottom = v.size() > 2 ? v[2] : top;
    float left = v.size() > 3 ? v[3] : right;
    // Negative borders become 0. The one scale serves both axes, which relies on the drawing
    // keeping its aspect.
    auto pixels = [&](float units) { return static_cast<int>(std::lround(std::max(units, 0.0f) * pixelsPerUnit)); };
    return {pixels(left), pixels(top), pixels(right), pixels(bottom)};
}

} // namespace

Image RasterizeSvg(std::string_view svg, int width, int height) {
    std::string_view tag = RootTag(svg);
    if (tag.empty())
        throw std::runtime_error("not an SVG document: it has no <svg> element");
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream)
        throw std::runtime_error(fmt::format("an SVG document cannot be opened: {}", SDL_GetError()));
    // A negative side is clamped to 0 and so counts as not given.
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, std::clamp(width, 0, MaxSide), std::clamp(height, 0, MaxSide));
    // The loader does not close the stream, so it is closed here before the result is checked, on
    // success and failure alike.
    SDL_RWclose(stream);
    if (!drawn)
        throw std::runtime_error(fmt::format("an SVG document cannot be drawn: {}", IMG_GetError()));
    // RGBA32 means the bytes lie in the order R, G, B, A on every platform, and the copy below
    // counts on four bytes per pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba)
        throw std::runtime_error(fmt::format("an SVG picture cannot be converted: {}", SDL_GetError()));
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the surface's pitch may be larger than 4 * w, while
        // the image's rows are packed tightly.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + 4 * rgba->w, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * 4 * rgba->w);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    std::optional<float> units = UserWidth(tag);
    // The scale comes from the drawn width, not the requested one: a view box 64 wide drawn at 256
    // pixels gives 4, so a border of 8 units becomes 32 pixels. Without a known width, units count
    // as pixels.
    image.slice = Slice(tag, units ? static_cast<float>(image.width) / *units : 1.0f);
    return image;
}

SvgTextureOptions ReadSvgTextureOptions(std::string_view svg) {
    std::string_view tag = RootTag(svg);
    if (tag.empty())
        throw std::runtime_error("not an SVG document: it has no <svg> element");
    SvgTextureOptions options;
    if (std::optional<std::string_view> size = Attribute(tag, "data-size")) {
        std::vector<float> v = Numbers(*size);
        // from_chars also accepts "nan" and "inf"; both fail these comparisons and are refused.
        bool fits = !v.empty() && v.size() <= 2 && std::all_of(v.begin(), v.end(), [](float side) {
            return side >= 0.0f && side <= static_cast<float>(MaxSide);
        });
        // One side may be 0 if the other is not: "0 64" lets the width follow the height, while
        // "0" and "0 0" throw.
        if (!fits || (v.size() == 2 && v[0] == 0.0f && v[1] == 0.0f) || (v.size() == 1 && v[0] == 0.0f))
            throw std::runtime_error(
                fmt::format("data-size \"{}\" needs a width and an optional height of 1 to {} pixels", *size, MaxSide));
        options.width = static_cast<int>(std::lround(v[0]));
        options.height = v.size() > 1 ? static_cast<int>(std::lround(v[1])) : 0;
    }
    // The word must match exactly, including case. An unknown one throws instead of falling back
    // to the default.
    if (std::optional<std::string_view> filter = Attribute(tag, "data-filter")) {
        if (*filter == "mipmapped")
            options.filter = TextureFilter::Mipmapped;
        else if (*filter == "linear")
            options.filter = TextureFilter::Linear;
        else if (*filter == "nearest")
            options.filter = TextureFilter::Nearest;
        else
            throw std::runtime_error(
                fmt::format("data-filter \"{}\" is none of \"mipmapped\", \"linear\" and \"nearest\"", *filter));
    }
    if (std::optional<std::string_view> wrap = Attribute(tag, "data-wrap")) {
        if (*wrap == "clamp")
            options.wrap = TextureWrap::Clamp;
        else if (*wrap == "repeat")
            options.wrap = TextureWrap::Repeat;
        else if (*wrap == "mirror")
            options.wrap = TextureWrap::Mirror;
        else
            throw std::runtime_error(
                fmt::format("data-wrap \"{}\" is none of \"clamp\", \"repeat\" and \"mirror\"", *wrap));
    }
    return options;
}
