#pragma once

#include "Engine/Content/ResourceCache.h"
#include "Engine/Rendering/Mesh.h"

#include <memory>

/// Builds a model recipe file of content (models/*.model.json) into a mesh asset, as the resource cache does once
/// for each name. A mistake in the recipe is a ContentError naming the file, the place in it and the reason.
std::unique_ptr<Mesh> LoadModel(const ResourceFile& file);

/// Starts building every model recipe of the content folder on a few worker threads, so that the loads that
/// follow find their mesh built, or build it at once when no worker has begun it. The meshes are the same as
/// without it. The workers stop when the run's state is reset.
void PrefetchModels();
