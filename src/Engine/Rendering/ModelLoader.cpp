/*
 * Turns recipe text into meshes for the resource cache: a load first asks the prefetched builds
 * for its file name and otherwise parses and builds on the spot, and a RecipeError leaves as a
 * ContentError with the same place and reason.
 */
#include "Engine/Rendering/ModelLoader.h"

#include "Engine/Content/BuildAhead.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"

namespace {

RunStatic<std::unique_ptr<BuildAhead<MeshData>>> modelsAhead;

// The comma expression gives the constant a value, so the registration runs as a side effect of
// static initialisation.
const bool modelLoader =
    (Resources::RegisterLoader(".model.json",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadModel(file)); }),
     true);

} // namespace

std::unique_ptr<Mesh> LoadModel(const ResourceFile& file) {
    if (*modelsAhead)
        if (std::optional<MeshData> built = (*modelsAhead)->Take(file.name))
            return std::make_unique<Mesh>(std::move(*built), file.name);
    try {
        return std::make_unique<Mesh>(BuildModel(ParseModelRecipe(file.text, file.file)), file.name);
    } catch (const RecipeError& error) {
        throw ContentError(file.file, error.Place(), error.Reason());
    }
}

void PrefetchModels() {
    *modelsAhead = nullptr;
    *modelsAhead = std::make_unique<BuildAhead<MeshData>>(
        ".model.json", [](const std::string& text) { return BuildModel(ParseModelRecipe(text, "")); });
}
