#include "Engine/Rendering/ModelLoader.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"

static const bool modelLoader =
    (Resources::RegisterLoader(".model.json",
                               [](const ResourceFile& file) { return std::unique_ptr<Asset>(LoadModel(file)); }),
     true);

std::unique_ptr<Mesh> LoadModel(const ResourceFile& file) {
    try {
        return std::make_unique<Mesh>(BuildModel(ParseModelRecipe(file.text, file.file)), file.name);
    } catch (const RecipeError& error) {
        throw ContentError(file.file, error.Place(), error.Reason());
    }
}
