#include "Engine/Rendering/PictureLoader.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/SvgPicture.h"

#include <stdexcept>

static const bool pictureLoader =
    (Resources::RegisterLoader(".svg",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadPicture(file)); }),
     true);

std::unique_ptr<Texture> LoadPicture(const ResourceFile& file) {
    try {
        SvgTextureOptions options = ReadSvgTextureOptions(file.text);
        Image image = RasterizeSvg(file.text, options.width, options.height);
        SpreadColourIntoClear(image);
        auto texture = std::make_unique<Texture>(std::move(image), file.name);
        texture->SetFilter(options.filter);
        texture->SetWrap(options.wrap);
        return texture;
    } catch (const std::runtime_error& error) {
        if (dynamic_cast<const ContentError*>(&error))
            throw;
        throw ContentError(file.file, "", error.what());
    }
}
