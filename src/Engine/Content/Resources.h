#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ResourceCache.h"
#include "Engine/Scene/World.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The game's way into content/. Every resource has a name: its path under the content folder without the
/// extension ("templates/items/Apple"), and also its short name ("Apple") where that is unique among resources
/// of its kind. Names are looked up in an index of the folder and never joined onto a path, so names that come
/// from remote configuration cannot reach other files. Mistakes throw ContentError with file, place and reason.
///
/// Files are known by place and extension: scenes/**.json are scenes, templates/**.json templates, *.asset.json
/// settings assets of the type named in their "asset" member, and any other extension is read by its loader.
class Resources {
public:
    /// The content folder of this run: $QUILLORY_CONTENT, else <executable dir>/../share/quillory/content, else
    /// <executable dir>/content, else the fallback root.
    static std::filesystem::path Root();
    /// The folder to use when none of the others exists; set by the application before first use.
    static void SetFallbackRoot(std::filesystem::path folder);

    /// Whether some file has this full or short name.
    static bool Exists(std::string_view name);
    /// The names of every file whose name starts with prefix, in order.
    static std::vector<std::string> Names(std::string_view prefix = {});
    /// The text of a file, for loaders and tables.
    static std::string ReadText(std::string_view name);

    /// The template's root in the world's template store, built on first use; one name always gives the same
    /// object. Its hooks never run.
    static SceneObject& Template(std::string_view name);
    /// A clone of the template; references inside its tree point into the copy.
    static SceneObject& Instantiate(std::string_view name, const ClonePlacement& placement = {});

    /// The asset, loaded on first use and owned by the resource cache for the run.
    template <class T>
    static T* Load(std::string_view name) {
        Asset& asset = LoadAsset(name);
        if (T* typed = dynamic_cast<T*>(&asset))
            return typed;
        ThrowWrongType(asset, typeid(T));
    }
    /// The settings asset named after T's registered type, such as settings/ShopSettings.asset.json.
    template <class T>
    static T* Load() {
        return Load<T>(RegisteredName(typeid(T)));
    }

    /// Files with this extension (from the first dot of the file name, such as ".model.json") become assets
    /// through loader. Register before the first load of such a file.
    static void RegisterLoader(std::string extension, ResourceLoader loader);

    /// Builds the scene file content/scenes/<scene's name>.json into scene.
    static void BuildScene(Scene& scene);
    /// Makes the world build every scene it loads from content.
    static void InstallSceneBuilder(World& world);

    /// Builds every scene, template and asset, and parses every other JSON file; gives every mistake found.
    static std::vector<std::string> CheckAll();

private:
    static Asset& LoadAsset(std::string_view name);
    [[noreturn]] static void ThrowWrongType(const Asset& asset, const std::type_info& wanted);
    static std::string RegisteredName(const std::type_info& type);
};
