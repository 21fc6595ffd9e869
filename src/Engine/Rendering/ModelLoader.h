#pragma once

#include "Engine/Content/ResourceCache.h"
#include "Engine/Rendering/Mesh.h"

#include <memory>

/// Builds a model recipe file of content (models/*.model.json) into a mesh asset, as the resource cache does once
/// for each name. A mistake in the recipe is a ContentError naming the file, the place in it and the reason.
std::unique_ptr<Mesh> LoadModel(const ResourceFile& file);
