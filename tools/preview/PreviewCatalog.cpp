/*
 * Turns a name into subjects that can be shown, each carrying a callback that builds its objects
 * later, under a holder or, for a scene, in the current world. Find tries the built-in shapes, the
 * content index, a content folder and last a recipe file, and stops at the first that answers.
 * Shapes, recipes and content models all end in MeshSubject, while templates and scenes bring
 * their own objects.
 */
#include "PreviewCatalog.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ResourceCache.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view ModelExtension = ".model.json";

/// One mesh standing on the floor, painted by the shop's toy material.
PreviewSubject MeshSubject(std::string label, std::string name, std::function<Mesh&()> mesh) {
    // The callback runs after this function has returned, so it holds label and mesh by copy. The
    // mesh itself is made or loaded only when the callback runs.
    return {label, name, false, [label, mesh](Transform& holder) {
                Mesh& shown = mesh();
                MeshBounds bounds = shown.Bounds();
                SceneObject& object = SceneObject::Create(label, &holder);
                // Centres the mesh over the holder in x and z and puts its lowest point at height
                // 0: one reaching from -0.3 to 0.5 in y is raised by 0.3.
                object.GetTransform().SetLocalPosition({-bounds.Center().x, -bounds.min.y, -bounds.Center().z});
                MeshDrawer& drawer = object.AddComponent<MeshDrawer>();
                drawer.SetMesh(&shown);
                drawer.SetSharedMaterial(&Assets::Create<Material>("Toy", label));
                return std::vector<SceneObject*>{&object};
            }};
}

PreviewSubject MadeMesh(std::string label, MeshData data) {
    // Copies of the callback share this one MeshData instead of copying it. It is never moved out,
    // so every run can make a new Mesh from it.
    auto shared = std::make_shared<MeshData>(std::move(data));
    return MeshSubject(label, label, [shared, label]() -> Mesh& { return Assets::Create<Mesh>(*shared, label); });
}

MeshData Painted(MeshData data, Color color) {
    data.Fill({color.r, color.g, color.b, color.a});
    return data;
}

std::optional<PreviewSubject> TestShape(const std::string& name) {
    if (name == "sphere")
        return MadeMesh(name, Painted(PrimitiveMesh::Sphere(0.45f, 40, 20), Color::FromHex("#FF7A6B")));
    if (name == "rounded-box")
        return MadeMesh(name,
                        Painted(PrimitiveMesh::RoundedBox({0.8f, 0.6f, 0.8f}, 0.16f, 6), Color::FromHex("#7CC8F5")));
    if (name == "torus")
        return MadeMesh(name, Painted(PrimitiveMesh::Torus(0.32f, 0.14f, 48, 24), Color::FromHex("#FFD24A")));
    return std::nullopt;
}

std::optional<PreviewSubject> RecipeFile(const std::string& name) {
    std::filesystem::path path(name);
    std::error_code error;
    // Only the last suffix counts, so lamp.model.json passes as well as lamp.json. The error code
    // keeps a path that cannot be examined from throwing; it just counts as no file.
    if (path.extension() != ".json" || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string label = path.filename().string();
    // Cuts at the first dot, so lamp.model.json is labelled lamp.
    label = label.substr(0, label.find('.'));
    // The recipe is parsed and built during the lookup, not in the callback, so later edits to the
    // file need a new Find.
    return MadeMesh(label, BuildModel(ParseModelRecipe(text.str(), path.string())));
}

// Models have no resource kind of their own; the extension tells them from everything else under
// Other.
bool IsModel(const ResourceEntry& entry) {
    return entry.kind == ResourceKind::Other && entry.extension == ModelExtension;
}

bool CanShow(const ResourceEntry& entry) {
    return entry.kind == ResourceKind::Template || entry.kind == ResourceKind::Scene || IsModel(entry);
}

// Expects an entry that passes CanShow, since whatever is neither template nor scene is loaded as
// a mesh.
PreviewSubject ContentSubject(const ResourceEntry& entry) {
    // A copy for the callbacks, so that they do not depend on the entry staying alive.
    const std::string name = entry.name;
    switch (entry.kind) {
    case ResourceKind::Template:
        return {entry.shortName, name, false, [name](Transform& holder) {
                    ClonePlacement placement;
                    placement.parent = &holder;
                    return std::vector<SceneObject*>{&Resources::Instantiate(name, placement)};
                }};
    case ResourceKind::Scene:
        return {entry.shortName, name, true, [name](Transform&) {
                    std::vector<SceneObject*> roots;
                    // Drops the first folder: scenes/shop loads shop. Without a slash, npos + 1
                    // wraps to 0 and the whole name is used.
                    for (const auto& root : World::Current().LoadScene(name.substr(name.find('/') + 1)).Roots())
                        roots.push_back(root.get());
                    return roots;
                }};
    case ResourceKind::Other:
        break;
    }
    return MeshSubject(entry.shortName, name, [name]() -> Mesh& { return *Resources::Load<Mesh>(name); });
}

std::optional<PreviewSubject> ContentResource(const std::string& name) {
    ResourceCache& cache = ResourceCache::Current();
    // The order decides when a name fits several kinds: template, then scene, then model.
    const std::function<bool(const ResourceEntry&)> kinds[] = {
        [](const ResourceEntry& entry) { return entry.kind == ResourceKind::Template; },
        [](const ResourceEntry& entry) { return entry.kind == ResourceKind::Scene; },
        IsModel,
    };
    for (const auto& accept : kinds) {
        std::string reason;
        if (const ResourceEntry* entry = cache.Index().Find(name, accept, reason))
            return ContentSubject(*entry);
        // A reason without an entry ends the search with an error, so neither the later kinds nor
        // Find's folder and recipe steps are tried.
        if (!reason.empty())
            throw ContentError({reason});
    }
    return std::nullopt;
}

std::vector<PreviewSubject> ContentFolder(std::string folder) {
    while (folder.ends_with('/'))
        folder.pop_back();
    std::vector<PreviewSubject> subjects;
    // An empty name, or one of slashes only, gives nothing rather than the whole content.
    if (folder.empty())
        return subjects;
    // The added slash keeps the folder models/toy from taking in models/toys/car. Entries in
    // deeper folders are included.
    for (const ResourceEntry& entry : ResourceCache::Current().Index().Entries())
        if (entry.name.starts_with(folder + "/") && CanShow(entry))
            subjects.push_back(ContentSubject(entry));
    return subjects;
}

} // namespace

std::vector<PreviewSubject> PreviewCatalog::Find(const std::string& name) const {
    if (auto shape = TestShape(name))
        return {*shape};
    if (auto resource = ContentResource(name))
        return {*resource};
    // A folder with nothing to show counts as no match, so the name can still be a recipe file.
    if (auto folder = ContentFolder(name); !folder.empty())
        return folder;
    if (auto recipe = RecipeFile(name))
        return {*recipe};
    return {};
}

std::string PreviewCatalog::Kinds() {
    // Repeats the shape names that TestShape compares, so a new shape has to be added in both
    // places.
    return "a test shape (sphere, rounded-box, torus), a template, scene or model of the content folder, a folder of "
           "it (such as models or templates/items), or a recipe file ending in .json";
}
