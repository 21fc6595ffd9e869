#include "Engine/Rendering/PictureLoader.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Json.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/EmojiFont.h"
#include "Engine/Rendering/SvgPicture.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int DefaultEmojiSize = 128;
constexpr int SmallestEmoji = 8;
constexpr int LargestEmoji = 1024;

std::unique_ptr<Texture> MadeTexture(Image image, const ResourceFile& file, TextureFilter filter,
                                     TextureWrap wrap = TextureWrap::Clamp) {
    SpreadColourIntoClear(image);
    auto texture = std::make_unique<Texture>(std::move(image), file.name);
    texture->SetFilter(filter);
    texture->SetWrap(wrap);
    return texture;
}

} // namespace

static const bool pictureLoader =
    (Resources::RegisterLoader(".svg",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadPicture(file)); }),
     true);
static const bool emojiLoader =
    (Resources::RegisterLoader(".emoji.json",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadEmojiPicture(file)); }),
     true);

std::unique_ptr<Texture> LoadPicture(const ResourceFile& file) {
    try {
        SvgTextureOptions options = ReadSvgTextureOptions(file.text);
        return MadeTexture(RasterizeSvg(file.text, options.width, options.height), file, options.filter, options.wrap);
    } catch (const std::runtime_error& error) {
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
