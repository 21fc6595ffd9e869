#pragma once

#include "Engine/Content/Json.h"
#include "Engine/Content/ObjectDescription.h"
#include "Engine/Content/ResourceIndex.h"
#include "Engine/Core/Object.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Asset;
class AssetType;
class Scene;
class SceneObject;
class TreeBuilder;

/// Which files a lookup considers, so that a template and a model may share a short name.
enum class ResourceGroup {
    Any,
    Scenes,
    Templates,
    Assets, ///< settings assets and every file that a loader reads
    Referable, ///< templates and assets
};

/// A content file handed to a loader.
struct ResourceFile {
    std::string name; ///< "models/Apple"
    std::string file; ///< "models/Apple.model.json", for messages
    std::filesystem::path path;
    std::string text;
};

/// Makes an asset from a file; throws ContentError (or any exception, which is reported with the file).
using ResourceLoader = std::function<std::unique_ptr<Asset>(const ResourceFile& file)>;

/// The content of one run: the index of the content folder, parsed files, merged descriptions, built templates
/// and loaded assets. Everything is read once; the cache is emptied with the run's other state.
class ResourceCache {
public:
    static ResourceCache& Current();

    /// Where the content folder is looked for last, after $QUILLORY_CONTENT and the executable's neighbours.
    static void SetFallbackRoot(std::filesystem::path folder);
    /// Files whose extension (from the first dot of the name) is extension are read by loader; ".asset.json" is
    /// taken by settings assets.
    static void RegisterLoader(std::string extension, ResourceLoader loader);
    static bool HasLoader(const ResourceEntry& entry);
    /// "template", "scene"... for messages.
    static std::string GroupName(ResourceGroup group);

    /// Built on first use; throws ContentError when there is no content folder.
    const ResourceIndex& Index();
    /// The entry of group with this full or short name, or nullptr and, if it is ambiguous, why.
    const ResourceEntry* Find(std::string_view name, ResourceGroup group, std::string& reason);
    /// The same, throwing ContentError when there is none.
    const ResourceEntry& Require(std::string_view name, ResourceGroup group);

    /// The template's live root in the template store, built on first use.
    SceneObject& Template(const ResourceEntry& entry);
    Asset& LoadAsset(const ResourceEntry& entry);
    /// Builds the root objects of the scene file named by the scene's name into it.
    void BuildScene(Scene& scene);
    std::string ReadText(const ResourceEntry& entry);
    /// Builds or loads every resource and gives every mistake found.
    std::vector<std::string> CheckAll();

private:
    struct ParsedFile {
        std::optional<JsonDocument> document;
        std::string problem;
    };
    struct TemplateDescription {
        ObjectDescription description;
        std::vector<std::string> problems;
    };
    struct SceneDescription {
        std::vector<ObjectDescription> objects;
        std::vector<std::string> problems;
    };

    const JsonDocument* Parse(const ResourceEntry& entry, std::vector<std::string>& problems);
    const ObjectDescription* MergedTemplate(const ResourceEntry& entry, const SourcePlace& from,
                                            std::vector<std::string>& problems);
    const ObjectDescription* MergedTemplate(std::string_view name, const SourcePlace& from,
                                            std::vector<std::string>& problems);
    const SceneDescription& MergedScene(const ResourceEntry& entry);
    void BuildSceneObjects(const ResourceEntry& entry, TreeBuilder& builder, std::vector<std::string>& problems);
    Asset& ReadAssetFile(const ResourceEntry& entry);
    void ReadAssetFields(const ResourceEntry& entry, Asset& asset, const AssetType& type, JsonView root,
                         std::vector<std::string>& problems);

    std::optional<ResourceIndex> _index;
    std::map<const ResourceEntry*, ParsedFile> _parsed;
    std::map<const ResourceEntry*, TemplateDescription> _templateDescriptions;
    std::map<const ResourceEntry*, SceneDescription> _sceneDescriptions;
    std::vector<const ResourceEntry*> _merging; ///< templates whose description is being merged, outermost first
    std::map<const ResourceEntry*, Ref<SceneObject>> _templates;
    std::map<const ResourceEntry*, std::unique_ptr<Asset>> _assets;
    std::vector<const ResourceEntry*> _loading; ///< files being read by a loader
};
