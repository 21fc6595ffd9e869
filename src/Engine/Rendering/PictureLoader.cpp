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
        return std::make_unique<Texture>(RasterizeSvg(file.text, 0, 0), file.name);
    } catch (const std::runtime_error& error) {
        throw ContentError(file.file, "", error.what());
    }
}
