#pragma once

#include "Engine/Content/ResourceCache.h"
#include "Engine/Rendering/Texture.h"

#include <memory>

/// Draws an SVG picture of content (pictures/**.svg) at the size its document gives into a texture, as the resource
/// cache does once for each name. A document that cannot be drawn is a ContentError naming the file.
std::unique_ptr<Texture> LoadPicture(const ResourceFile& file);
