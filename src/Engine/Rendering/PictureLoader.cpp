/*
 * Turns .svg and .emoji.json content into textures through two loaders registered during static
 * initialisation. After PrefetchPictures, LoadPicture first asks picturesAhead for a finished
 * picture and draws it itself if there is none. Colour is spread into the clear pixels before a
 * texture is made: DrawPicture does it for SVG, MadeTexture for emoji.
 */
#include "Engine/Rendering/PictureLoader.h"

#include "Engine/Content/BuildAhead.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/Json.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Rendering/EmojiFont.h"
#include "Engine/Rendering/SvgPicture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int DefaultEmojiSize = 128;
constexpr int SmallestEmoji = 8;
constexpr int LargestEmoji = 1024;

/// An SVG picture drawn, its colour spread into its clear pixels, ready to become a texture.
struct DrawnPicture {
    Image image;
    SvgTextureOptions options;
};

// Works on its argument and local values and makes no Texture, which matters because
// PrefetchPictures hands it to worker threads. The options come first, since they give the size to
// draw at.
DrawnPicture DrawPicture(const std::string& text) {
    SvgTextureOptions options = ReadSvgTextureOptions(text);
    Image image = RasterizeSvg(text, options.width, options.height);
    SpreadColourIntoClear(image);
    return {std::move(image), options};
}

std::unique_ptr<Texture> SpreadTexture(Image image, const ResourceFile& file, TextureFilter filter,
                                       TextureWrap wrap = TextureWrap::Clamp) {
    auto texture = std::make_unique<Texture>(std::move(image), file.name);
    texture->SetFilter(filter);
    texture->SetWrap(wrap);
    return texture;
}

std::unique_ptr<Texture> MadeTexture(Image image, const ResourceFile& file, TextureFilter filter) {
    SpreadColourIntoClear(image);
    return SpreadTexture(std::move(image), file, filter);
}

// Holds null until PrefetchPictures runs, so LoadPicture tests it before asking for a picture.
RunStatic<std::unique_ptr<BuildAhead<DrawnPicture>>> picturesAhead;

} // namespace

// The comma expression runs the registration for its effect and leaves true to initialise the
// constant.
static const bool pictureLoader =
    (Resources::RegisterLoader(".svg",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadPicture(file)); }),
     true);
static const bool emojiLoader =
    (Resources::RegisterLoader(".emoji.json",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadEmojiPicture(file)); }),
     true);

std::unique_ptr<Texture> LoadPicture(const ResourceFile& file) {
    if (*picturesAhead)
        if (std::optional<DrawnPicture> drawn = (*picturesAhead)->Take(file.name))
            return SpreadTexture(std::move(drawn->image), file, drawn->options.filter, drawn->options.wrap);
    try {
        DrawnPicture drawn = DrawPicture(file.text);
        return SpreadTexture(std::move(drawn.image), file, drawn.options.filter, drawn.options.wrap);
    } catch (const std::runtime_error& error) {
        // A ContentError is rethrown unchanged, keeping the place it already names; other errors
        // carry just a message, so the file is added.
        if (dynamic_cast<const ContentError*>(&error))
            throw;
        throw ContentError(file.file, "", error.what());
    }
}

std::unique_ptr<Texture> LoadEmojiPicture(const ResourceFile& file) {
    std::string error;
    std::optional<JsonDocument> document = JsonDocument::Parse(file.text, &error);
    if (!document)
        throw ContentError(file.file, "", error);
    JsonView root = document->Root();
    if (!root.IsObject())
        throw ContentError(file.file, "", "an emoji picture is an object, not " + root.KindName());
    JsonView emoji = root["emoji"];
    if (!emoji.IsString() || emoji.AsString().empty())
        throw ContentError(file.file, "emoji", "needs the emoji as text");
    int size = DefaultEmojiSize;
    if (JsonView side = root["size"]; !side.IsAbsent()) {
        std::optional<int64_t> pixels = side.ToInteger();
        // The range is checked on the 64-bit value, before narrowing: 4294967424 would otherwise
        // typically become 128 and pass.
        if (!pixels || *pixels < SmallestEmoji || *pixels > LargestEmoji)
            throw ContentError(file.file, "size",
                               fmt::format("is a whole number of pixels from {} to {}", SmallestEmoji, LargestEmoji));
        size = int(*pixels);
    }
    try {
        return MadeTexture(RenderEmoji(emoji.AsString(), size), file, TextureFilter::Mipmapped);
    } catch (const std::runtime_error& failure) {
        throw ContentError(file.file, "emoji", failure.what());
    }
}

// Clearing first destroys the earlier batch before the new one is built; a single assignment would
// let both exist for a while.
void PrefetchPictures() {
    *picturesAhead = nullptr;
    *picturesAhead = std::make_unique<BuildAhead<DrawnPicture>>(".svg", DrawPicture);
}
