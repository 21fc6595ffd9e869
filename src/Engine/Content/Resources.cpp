/*
 * Forwards static calls to whichever ResourceCache is current, and to the current World for
 * clones. Calls that need one particular file first pass its name through Require with a group
 * that limits the candidates, then hand the result to the same cache. No state is kept here.
 */
#include "Engine/Content/Resources.h"

std::filesystem::path Resources::Root() {
    return ResourceCache::Current().Index().Root();
}

void Resources::SetFallbackRoot(std::filesystem::path folder) {
    ResourceCache::SetFallbackRoot(std::move(folder));
}

bool Resources::Exists(std::string_view name) {
    return ResourceCache::Current().Index().Contains(name);
}

std::vector<std::string> Resources::Names(std::string_view prefix) {
    std::vector<std::string> names;
    // Entries are sorted by name, so comparing with the last name added is enough to list
    // "a/Lamp.json" and "a/Lamp.png" once, as "a/Lamp".
    for (const ResourceEntry& entry : ResourceCache::Current().Index().Entries())
        if (entry.name.starts_with(prefix) && (names.empty() || names.back() != entry.name))
            names.push_back(entry.name);
    return names;
}

std::string Resources::ReadText(std::string_view name) {
    ResourceCache& cache = ResourceCache::Current();
    return cache.ReadText(cache.Require(name, ResourceGroup::Any));
}

SceneObject& Resources::Template(std::string_view name) {
    ResourceCache& cache = ResourceCache::Current();
    return cache.Template(cache.Require(name, ResourceGroup::Templates));
}

SceneObject& Resources::Instantiate(std::string_view name, const ClonePlacement& placement) {
    // The shared template serves only as the source, so each call gives a separate object.
    return World::Current().Clone(Template(name), placement);
}

Asset& Resources::LoadAsset(std::string_view name) {
    ResourceCache& cache = ResourceCache::Current();
    return cache.LoadAsset(cache.Require(name, ResourceGroup::Assets));
}

void Resources::ThrowWrongType(const Asset& asset, const std::type_info& wanted) {
    // typeid on the reference gives the asset's dynamic type; a type without a registration is
    // reported by its TypeName instead.
    const AssetType* type = AssetType::Find(typeid(asset));
    throw ContentError({"\"" + asset.Name() + "\" is " + (type ? "a " + type->name : TypeName(typeid(asset))) +
                        ", not a " + TypeName(wanted)});
}

std::string Resources::RegisteredName(const std::type_info& type) {
    // Load<T>() uses this name to look the asset up, so T must be registered before that call.
    if (const AssetType* registered = AssetType::Find(type))
        return registered->name;
    throw std::logic_error("the asset type " + TypeName(type) + " is not registered");
}

void Resources::RegisterLoader(std::string extension, ResourceLoader loader) {
    ResourceCache::RegisterLoader(std::move(extension), std::move(loader));
}

void Resources::BuildScene(Scene& scene) {
    ResourceCache::Current().BuildScene(scene);
}

void Resources::InstallSceneBuilder(World& world) {
    // The lambda captures nothing and finds the cache anew for each scene.
    world.SetSceneBuilder([](Scene& scene) { BuildScene(scene); });
}

std::vector<std::string> Resources::CheckAll() {
    return ResourceCache::Current().CheckAll();
}
