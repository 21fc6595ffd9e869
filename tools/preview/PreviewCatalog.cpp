#include "PreviewCatalog.h"

#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <fstream>
#include <sstream>

#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"

namespace {

/// One toy-shaded mesh standing on the floor.
PreviewSubject MeshSubject(std::string label, MeshData data) {
    auto shared = std::make_shared<MeshData>(std::move(data));
    return {label, [shared, label](Transform& stage) {
                MeshData mesh = *shared;
                MeshBounds bounds = mesh.Bounds();
                SceneObject& object = SceneObject::Create(label, &stage);
                object.GetTransform().SetLocalPosition({-bounds.Center().x, -bounds.min.y, -bounds.Center().z});
                MeshDrawer& drawer = object.AddComponent<MeshDrawer>();
                drawer.SetMesh(&Assets::Create<Mesh>(std::move(mesh), label));
                drawer.SetSharedMaterial(&Assets::Create<Material>("Toy", label));
            }};
}

MeshData Painted(MeshData data, glm::vec4 color) {
    data.Fill(color);
    return data;
}

glm::vec4 Hex(unsigned rgb) {
    return {float(rgb >> 16 & 0xFF) / 255.0f, float(rgb >> 8 & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, 1.0f};
}

std::optional<PreviewSubject> TestShape(const std::string& name) {
    if (name == "sphere")
        return MeshSubject(name, Painted(PrimitiveMesh::Sphere(0.45f, 40, 20), Hex(0xFF7A6B)));
    if (name == "rounded-box")
        return MeshSubject(name, Painted(PrimitiveMesh::RoundedBox({0.8f, 0.6f, 0.8f}, 0.16f, 6), Hex(0x7CC8F5)));
    if (name == "torus")
        return MeshSubject(name, Painted(PrimitiveMesh::Torus(0.32f, 0.14f, 48, 24), Hex(0xFFD24A)));
    return std::nullopt;
}

std::optional<PreviewSubject> RecipeFile(const std::filesystem::path& path, const std::string& label) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    ModelRecipe recipe = ParseModelRecipe(text.str(), path.string());
    return MeshSubject(label, BuildModel(recipe));
}

} // namespace

PreviewCatalog::PreviewCatalog(std::filesystem::path content) {
    std::error_code error;
    constexpr std::string_view Ending = ".model.json";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / "models", error)) {
        std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.ends_with(Ending))
            _models.emplace(file.substr(0, file.size() - Ending.size()), entry.path());
    }
    AddFinder("a test shape (sphere, rounded-box, torus)", TestShape);
    AddFinder("a model in content/models", [this](const std::string& name) -> std::optional<PreviewSubject> {
        auto found = _models.find(name);
        if (found == _models.end())
            return std::nullopt;
        return RecipeFile(found->second, name);
    });
    AddFinder("a recipe file ending in .json", [](const std::string& name) -> std::optional<PreviewSubject> {
        std::filesystem::path path(name);
        if (path.extension() != ".json" || !std::filesystem::is_regular_file(path))
            return std::nullopt;
        return RecipeFile(path, path.stem().string());
    });
}

void PreviewCatalog::AddFinder(std::string kind, Finder finder) {
    _finders.emplace_back(std::move(kind), std::move(finder));
}

std::optional<PreviewSubject> PreviewCatalog::Find(const std::string& name) const {
    for (const auto& [kind, finder] : _finders)
        if (auto subject = finder(name))
            return subject;
    return std::nullopt;
}

std::string PreviewCatalog::Kinds() const {
    std::string kinds;
    for (const auto& [kind, finder] : _finders)
        kinds += (kinds.empty() ? "" : ", or ") + kind;
    return kinds;
}
