/*
 * Turns content files into live scene objects and assets in stages: find the entry, parse its
 * text, merge templates into a description, then let a TreeBuilder make the objects and read their
 * fields. Parsed files, descriptions, template roots and assets are kept in maps keyed by the
 * address of the index entry, so later requests reuse them. Mistakes in descriptions and fields
 * are gathered in problem lists passed down the calls, and thrown together as one ContentError by
 * the functions that hand out a finished result. Templates and settings assets are entered in
 * their maps before their fields are read, which lets them refer to each other, and are taken out
 * again on failure.
 */
#include "Engine/Content/ResourceCache.h"

#include "Engine/Content/Asset.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentReadContext.h"
#include "Engine/Content/DescriptionReader.h"
#include "Engine/Content/TreeBuilder.h"
#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr std::string_view AssetExtension = ".asset.json";

// Created on the first call, so a loader can be registered before main starts. The table belongs
// to the process, not to one cache.
std::map<std::string, ResourceLoader, std::less<>>& Loaders() {
    static std::map<std::string, ResourceLoader, std::less<>> loaders;
    return loaders;
}

std::filesystem::path& FallbackRoot() {
    static std::filesystem::path root;
    return root;
}

// Gives the first match in a fixed order. For an executable /opt/app/bin/game the candidates are
// /opt/app/share/quillory/content, then /opt/app/bin/content. The result may be empty or name a
// missing folder; Index checks that.
std::filesystem::path FindRoot() {
    namespace fs = std::filesystem;
    // A variable that is set and not empty wins even if its folder does not exist, so a mistyped
    // path is reported instead of being passed over for another folder.
    if (const char* variable = std::getenv("QUILLORY_CONTENT"); variable && *variable)
        return variable;
    std::error_code error;
    // Where this link cannot be read, error is set and the search goes straight to the fallback.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::path folder = executable.parent_path();
        for (const fs::path& candidate : {folder / ".." / "share" / "quillory" / "content", folder / "content"})
            if (fs::is_directory(candidate, error))
                return candidate.lexically_normal();
    }
    return FallbackRoot();
}

// A file of kind Other that no loader reads belongs to Any alone. The answer for such a file
// changes once a loader for its extension is registered.
bool InGroup(const ResourceEntry& entry, ResourceGroup group) {
    switch (group) {
    case ResourceGroup::Any:
        return true;
    case ResourceGroup::Scenes:
        return entry.kind == ResourceKind::Scene;
    case ResourceGroup::Templates:
        return entry.kind == ResourceKind::Template;
    case ResourceGroup::Assets:
        return entry.kind == ResourceKind::Other && ResourceCache::HasLoader(entry);
    case ResourceGroup::Referable:
        return entry.kind == ResourceKind::Template ||
               (entry.kind == ResourceKind::Other && ResourceCache::HasLoader(entry));
    }
    return false;
}

// The JSON library's messages start with its own error code, which tells a designer nothing.
std::string ParseProblem(std::string error) {
    if (error.starts_with("[json.exception"))
        if (size_t end = error.find("] "); end != std::string::npos)
            error.erase(0, end + 2);
    return error;
}

// Keeps the first of equal texts and their order. Repeats are normal, because the problems of a
// shared template are added again for each use of it.
std::vector<std::string> Unique(const std::vector<std::string>& problems) {
    std::vector<std::string> unique;
    // The views point into the parameter's strings. Views into unique would dangle when that
    // vector grows and moves its short strings.
    std::set<std::string_view> seen;
    for (const std::string& problem : problems)
        if (seen.insert(problem).second)
            unique.push_back(problem);
    return unique;
}

} // namespace

ResourceCache& ResourceCache::Current() {
    static RunStatic<ResourceCache> cache;
    return *cache;
}

// Read only while an index is being built, so a call after that does not move a cache that already
// has its index.
void ResourceCache::SetFallbackRoot(std::filesystem::path folder) {
    FallbackRoot() = std::move(folder);
}

// Registering an extension again replaces its loader; assets already loaded stay as they are.
void ResourceCache::RegisterLoader(std::string extension, ResourceLoader loader) {
    Loaders()[std::move(extension)] = std::move(loader);
}

bool ResourceCache::HasLoader(const ResourceEntry& entry) {
    return entry.extension == AssetExtension || Loaders().contains(entry.extension);
}

std::string ResourceCache::GroupName(ResourceGroup group) {
    switch (group) {
    case ResourceGroup::Any:
        return "resource";
    case ResourceGroup::Scenes:
        return "scene";
    case ResourceGroup::Templates:
        return "template";
    case ResourceGroup::Assets:
        return "asset";
    case ResourceGroup::Referable:
        return "template or asset";
    }
    return "resource";
}

const ResourceIndex& ResourceCache::Index() {
    // When the folder is missing, the throw leaves _index empty, so the next call searches again.
    if (!_index) {
        std::filesystem::path root = FindRoot();
        std::error_code error;
        if (root.empty() || !std::filesystem::is_directory(root, error))
            throw ContentError({"there is no content folder" +
                                (root.empty() ? std::string() : " at \"" + root.string() + "\"") +
                                "; set QUILLORY_CONTENT to it"});
        _index.emplace(root);
    }
    return *_index;
}

const ResourceEntry* ResourceCache::Find(std::string_view name, ResourceGroup group, std::string& reason) {
    return Index().Find(
        name, [group](const ResourceEntry& entry) { return InGroup(entry, group); }, reason);
}

// An empty reason means that nothing matched, and a filled one that the name is ambiguous; the
// message follows that difference.
const ResourceEntry& ResourceCache::Require(std::string_view name, ResourceGroup group) {
    std::string reason;
    if (const ResourceEntry* entry = Find(name, group, reason))
        return *entry;
    throw ContentError(
        {reason.empty() ? "no " + GroupName(group) + " is named \"" + std::string(name) + "\"" : reason});
}

std::string ResourceCache::ReadText(const ResourceEntry& entry) {
    std::ifstream stream(entry.path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // Tests the file stream and not text: inserting an empty file sets the fail bit of text, yet
    // an empty file is read here as an empty string.
    if (!stream)
        throw ContentError(entry.file, "", "the file cannot be read");
    return text.str();
}

// Gives nullptr and adds a problem if the file cannot be read or parsed. The pointer stays valid
// while the cache keeps the entry, since map nodes do not move when others are added.
const JsonDocument* ResourceCache::Parse(const ResourceEntry& entry, std::vector<std::string>& problems) {
    // The slot is made before parsing, so a failure is remembered too: later calls repeat the
    // stored problem without opening the file again.
    auto [slot, added] = _parsed.try_emplace(&entry);
    ParsedFile& parsed = slot->second;
    if (added) {
        std::string error;
        try {
            parsed.document = JsonDocument::Parse(ReadText(entry), &error);
            if (!parsed.document)
                parsed.problem = ContentError::Describe(entry.file, "", ParseProblem(error));
        } catch (const ContentError& failure) {
            parsed.problem = failure.what();
        }
    }
    if (!parsed.document) {
        problems.push_back(parsed.problem);
        return nullptr;
    }
    return &*parsed.document;
}

// Looks among templates only and reports a failed lookup at the place that wrote the name, so
// from.file must not be null.
const ObjectDescription* ResourceCache::MergedTemplate(std::string_view name, const SourcePlace& from,
                                                       std::vector<std::string>& problems) {
    std::string reason;
    const ResourceEntry* entry = Find(name, ResourceGroup::Templates, reason);
    if (!entry) {
        problems.push_back(
            ContentError::Describe(from.file->file, from.place,
                                   reason.empty() ? "no template is named \"" + std::string(name) + "\"" : reason));
        return nullptr;
    }
    return MergedTemplate(*entry, from, problems);
}

// Gives nullptr only for a cycle. A template with mistakes still gives a description, so callers
// must look at problems as well as at the result.
const ObjectDescription* ResourceCache::MergedTemplate(const ResourceEntry& entry, const SourcePlace& from,
                                                       std::vector<std::string>& problems) {
    // A template being merged is not yet in _templateDescriptions, so without this check a cycle
    // would recurse without end. If X, A and B are being merged and B names A, the chain starts at
    // A and reads "A -> B -> A", with X's file left out.
    if (auto cycle = std::find(_merging.begin(), _merging.end(), &entry); cycle != _merging.end()) {
        std::string chain;
        for (auto it = cycle; it != _merging.end(); ++it)
            chain += (*it)->file + " -> ";
        problems.push_back(ContentError::Describe(from.file->file, from.place,
                                                  "a cycle of bases or nested templates: " + chain + entry.file));
        return nullptr;
    }
    auto found = _templateDescriptions.find(&entry);
    if (found == _templateDescriptions.end()) {
        TemplateDescription merged;
        _merging.push_back(&entry);
        if (const JsonDocument* document = Parse(entry, merged.problems)) {
            // Nested lookups report into this template's own list, so its stored problems include
            // those of the templates it draws on.
            std::vector<std::string>& sink = merged.problems;
            DescriptionReader reader(entry, sink, [this, &sink](std::string_view name, const SourcePlace& origin) {
                return MergedTemplate(name, origin, sink);
            });
            merged.description = reader.ReadTemplate(document->Root());
        } else {
            // A file that does not parse still gets a named, otherwise empty description, which is
            // kept with its problem.
            merged.description.name = entry.shortName;
        }
        _merging.pop_back();
        // Entered only when complete. The reader and its lambda, which refer to merged, are gone
        // by now, so it can be moved.
        found = _templateDescriptions.emplace(&entry, std::move(merged)).first;
    }
    // Done for kept descriptions too, so that each user of a faulty template fails and not just
    // the first.
    problems.insert(problems.end(), found->second.problems.begin(), found->second.problems.end());
    return &found->second.description;
}

// Needs no cycle check of its own: the lookup given to the reader finds templates only, so a scene
// cannot lead back to a scene. The problems stay in the result, and the caller has to copy them.
const ResourceCache::SceneDescription& ResourceCache::MergedScene(const ResourceEntry& entry) {
    auto found = _sceneDescriptions.find(&entry);
    if (found == _sceneDescriptions.end()) {
        SceneDescription merged;
        if (const JsonDocument* document = Parse(entry, merged.problems)) {
            std::vector<std::string>& sink = merged.problems;
            DescriptionReader reader(entry, sink, [this, &sink](std::string_view name, const SourcePlace& origin) {
                return MergedTemplate(name, origin, sink);
            });
            merged.objects = reader.ReadScene(document->Root());
        }
        found = _sceneDescriptions.emplace(&entry, std::move(merged)).first;
    }
    return found->second;
}

SceneObject& ResourceCache::Template(const ResourceEntry& entry) {
    // A root that its Ref no longer gives is built anew from the kept description.
    if (auto found = _templates.find(&entry); found != _templates.end())
        if (SceneObject* root = found->second.Get())
            return *root;
    std::vector<std::string> problems;
    // The template stands as its own origin here, at depth 0. That place is used only to report a
    // cycle, which arises if this template is still being merged.
    const ObjectDescription* description = MergedTemplate(entry, SourcePlace{&entry, entry.shortName, 0}, problems);
    if (!description)
        throw ContentError(Unique(problems));
    TreeBuilder builder(*this, problems,
                        [](const std::string& name) -> SceneObject& { return SceneObject::CreateTemplate(name); });
    try {
        SceneObject& root = builder.Build(*description);
        // Known before its fields are read, so that templates referring to each other find one another.
        _templates[&entry] = &root;
        // Runs even if merging already found problems, so that mistakes in the fields are reported
        // along with them.
        builder.ReadFields();
        if (problems.empty())
            return root;
    } catch (...) {
        // Forgotten before its objects are destroyed, so no lookup can reach a root that is going
        // away. The next request tries again.
        _templates.erase(&entry);
        builder.DestroyAll();
        throw;
    }
    // Reached when problems were gathered without an exception; the half-read tree is dropped in
    // the same order as above.
    _templates.erase(&entry);
    builder.DestroyAll();
    throw ContentError(Unique(problems));
}

// Builds every root object before any field is read, so the whole scene's objects exist by then.
// Problems are only added to the list; throwing and destroying are left to the caller.
void ResourceCache::BuildSceneObjects(const ResourceEntry& entry, TreeBuilder& builder,
                                      std::vector<std::string>& problems) {
    const SceneDescription& description = MergedScene(entry);
    problems.insert(problems.end(), description.problems.begin(), description.problems.end());
    for (const ObjectDescription& object : description.objects)
        builder.Build(object);
    builder.ReadFields();
}

void ResourceCache::BuildScene(Scene& scene) {
    std::string reason;
    // A scene named "Level" is looked up as "scenes/Level" first, and by its plain name only if
    // that finds nothing. An ambiguous first lookup is reported and not retried.
    const ResourceEntry* entry = Find("scenes/" + scene.Name(), ResourceGroup::Scenes, reason);
    if (!entry && reason.empty())
        entry = &Require(scene.Name(), ResourceGroup::Scenes);
    if (!entry)
        throw ContentError({reason});
    std::vector<std::string> problems;
    TreeBuilder builder(*this, problems, [&scene](const std::string& name) -> SceneObject& {
        return SceneObject::CreateIn(scene, name);
    });
    BuildSceneObjects(*entry, builder, problems);
    if (!problems.empty()) {
        // The scene must not keep objects from a faulty file, so those built are removed before
        // the throw.
        builder.DestroyAll();
        throw ContentError(Unique(problems));
    }
}

// Looks for a kept asset first, then reads settings assets itself and hands other files to the
// loader for their extension. Failures are not kept, so a later call tries again.
Asset& ResourceCache::LoadAsset(const ResourceEntry& entry) {
    if (auto found = _assets.find(&entry); found != _assets.end())
        return *found->second;
    if (entry.extension == AssetExtension)
        return ReadAssetFile(entry);
    auto loader = Loaders().find(entry.extension);
    if (loader == Loaders().end())
        throw ContentError(entry.file, "", "no loader reads " + entry.extension + " files");
    // A loader's asset is known only once the loader returns, so a request for the same file
    // meanwhile, direct or through other files, cannot be answered and would recurse without end.
    if (std::find(_loading.begin(), _loading.end(), &entry) != _loading.end())
        throw ContentError(entry.file, "", "its loader asked for the file itself while reading it");
    // Read before the entry joins _loading, so a file that cannot be read leaves nothing there to
    // undo.
    ResourceFile file{entry.name, entry.file, entry.path, ReadText(entry)};
    std::unique_ptr<Asset> asset;
    _loading.push_back(&entry);
    try {
        asset = loader->second(file);
    } catch (const ContentError&) {
        // The entry must leave _loading on failure too, or the next attempt would be refused as a
        // loader asking for its own file. A ContentError passes unchanged; other exceptions are
        // wrapped to name the file.
        _loading.pop_back();
        throw;
    } catch (const std::exception& error) {
        _loading.pop_back();
        throw ContentError(entry.file, "", error.what());
    }
    _loading.pop_back();
    if (!asset)
        throw ContentError(entry.file, "", "its loader made no asset");
    asset->SetName(entry.name);
    // Taken before the pointer is moved into the map; the asset itself stays where it is.
    Asset& loaded = *asset;
    _assets[&entry] = std::move(asset);
    return loaded;
}

Asset& ResourceCache::ReadAssetFile(const ResourceEntry& entry) {
    std::vector<std::string> problems;
    const JsonDocument* document = Parse(entry, problems);
    if (!document)
        throw ContentError(problems);
    JsonView root = document->Root();
    JsonView typeJson = root["asset"];
    if (!root.IsObject() || !typeJson.IsString())
        throw ContentError(entry.file, "", "an asset is an object that names its type in \"asset\"");
    const AssetType* type = AssetType::Find(typeJson.AsString());
    if (!type)
        throw ContentError(entry.file, "", "unknown asset type \"" + typeJson.AsString() + "\"");
    // A type without a create function is known by name but cannot be instantiated.
    if (!type->create)
        throw ContentError(entry.file, "", "the asset type " + type->name + " cannot be made: it is abstract");

    std::unique_ptr<Asset> made = type->create();
    made->SetName(entry.name);
    Asset& asset = *made;
    // Known before its fields are read, so that assets referring to each other find one another.
    _assets[&entry] = std::move(made);
    try {
        ReadAssetFields(entry, asset, *type, root, problems);
    } catch (...) {
        _assets.erase(&entry);
        throw;
    }
    if (!problems.empty()) {
        // This destroys the asset, so the reference to it is dead from here on. A later load makes
        // a new one from the parsed document, which is kept.
        _assets.erase(&entry);
        throw ContentError(Unique(problems));
    }
    return asset;
}

// Goes through the members the file wrote, not the type's fields, so an unwritten field keeps the
// value it was created with unless OnLoaded changes it. A bad member is reported and the rest are
// still read.
void ResourceCache::ReadAssetFields(const ResourceEntry& entry, Asset& asset, const AssetType& type, JsonView root,
                                    std::vector<std::string>& problems) {
    const FieldList& fields = type.Fields();
    for (size_t i = 0; i < root.Size(); ++i) {
        std::string key = root.KeyAt(i);
        if (key == "asset")
            continue;
        auto field =
            std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& info) { return info.name == key; });
        // A hidden field is reported just like one that does not exist.
        if (field == fields.end() || HasUse(field->use, FieldUse::Hidden)) {
            problems.push_back(
                ContentError::Describe(entry.file, type.name, DescriptionReader::UnknownField(key, type.name, fields)));
            continue;
        }
        // A new context for each member keeps one member's failure from counting against the next.
        ContentReadContext context(*this, problems, nullptr, 0, nullptr);
        context.Push(key);
        field->access->Read(static_cast<Object*>(&asset), root.ValueAt(i), context);
        if (context.Failed())
            problems.push_back(ContentError::Describe(entry.file, type.name, context.Error()));
    }
    // OnLoaded runs only when every member was read without a problem. If it throws, that becomes
    // a problem too, and the caller drops the asset.
    if (problems.empty()) {
        try {
            asset.OnLoaded();
        } catch (const std::exception& error) {
            problems.push_back(ContentError::Describe(entry.file, type.name, error.what()));
        }
    }
}

// Each entry has its own try block, so one broken file does not stop the check. A missing content
// folder still throws, because the index is fetched outside it. Templates and assets that pass
// stay in the cache.
std::vector<std::string> ResourceCache::CheckAll() {
    std::vector<std::string> problems;
    const ResourceIndex& index = Index();
    for (const ResourceEntry& entry : index.Entries()) {
        try {
            std::string reason;
            // An entry's own full name should find it, so a failed lookup with a reason means the
            // name is ambiguous within its group.
            for (ResourceGroup group : {ResourceGroup::Scenes, ResourceGroup::Templates, ResourceGroup::Assets})
                if (InGroup(entry, group) && !Find(entry.name, group, reason) && !reason.empty())
                    problems.push_back(reason);
            if (entry.kind == ResourceKind::Scene) {
                // A scene is checked in the template store, where no hook runs, and then thrown away.
                TreeBuilder builder(*this, problems, [](const std::string& name) -> SceneObject& {
                    return SceneObject::CreateTemplate(name);
                });
                BuildSceneObjects(entry, builder, problems);
                builder.DestroyAll();
            } else if (entry.kind == ResourceKind::Template) {
                Template(entry);
            } else if (HasLoader(entry)) {
                LoadAsset(entry);
            } else if (entry.extension.ends_with(".json")) {
                // With no loader to read it, a JSON file is checked only for being readable and
                // well formed.
                Parse(entry, problems);
            }
        } catch (const ContentError& error) {
            problems.insert(problems.end(), error.Problems().begin(), error.Problems().end());
        } catch (const std::exception& error) {
            problems.push_back(ContentError::Describe(entry.file, "", error.what()));
        }
    }
    return Unique(problems);
}
