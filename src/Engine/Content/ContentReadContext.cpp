/*
 * Resolves the references found in content fields to live objects or assets. Resolve splits off an
 * optional "#Type", then either walks the tree being built with FollowPath or looks a name up in
 * the resource cache. Pick turns the object found into what the field wants: the object itself or
 * one of its components. A reference that cannot be resolved gives nullptr after Fail, so reading
 * can go on and list further mistakes.
 */
#include "Engine/Content/ContentReadContext.h"

#include "Engine/Content/Asset.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Content/ResourceCache.h"
#include "Engine/Scene/SceneObject.h"

ContentReadContext::ContentReadContext(ResourceCache& cache, std::vector<std::string>& problems, SceneObject* holder,
                                       int depth, const std::vector<Ref<SceneObject>>* sceneRoots)
    : _cache(cache), _problems(problems), _holder(holder), _depth(depth), _sceneRoots(sceneRoots) {
    unknownMembersFail = true;
}

Object* ContentReadContext::Resolve(JsonView value, const std::type_info& type) {
    if (!value.IsString()) {
        Fail("a reference is a resource name or a path, found " + value.KindName());
        return nullptr;
    }
    const std::string text = value.AsString();
    std::string_view where = text;
    const ComponentType* named = nullptr;
    // The first '#' splits the text: "../Box/Trigger#BoxCollider" gives the path "../Box/Trigger"
    // and the type BoxCollider. The type is looked up before the path, so a misspelt type is
    // reported even when the path is wrong too.
    if (size_t hash = text.find('#'); hash != std::string::npos) {
        std::string typeName = text.substr(hash + 1);
        named = ComponentType::Find(typeName);
        if (!named) {
            Fail("unknown component \"" + typeName + "\" in the reference \"" + text + "\"");
            return nullptr;
        }
        where = where.substr(0, hash);
        // "#Rigidbody" leaves no path before the '#', which means the holder itself.
        if (where.empty())
            where = ".";
    }
    if (where.front() == '.' || where.front() == '/') {
        SceneObject* object = FollowPath(where, text);
        return object ? Pick(*object, named, type, text) : nullptr;
    }

    // A "#Type" suffix, an object field or a component field can only be met by a tree of objects,
    // so the name is searched among templates. A plain Object field accepts either kind and
    // searches the wider group.
    bool wantsTree = named || type == typeid(SceneObject) || ComponentType::Find(type);
    ResourceGroup group = wantsTree                ? ResourceGroup::Templates
                          : type == typeid(Object) ? ResourceGroup::Referable
                                                   : ResourceGroup::Assets;
    std::string reason;
    const ResourceEntry* entry = _cache.Find(where, group, reason);
    if (!entry) {
        Fail("dangling reference \"" + text +
             "\": " + (reason.empty() ? "no " + ResourceCache::GroupName(group) + " has this name" : reason));
        return nullptr;
    }
    try {
        if (entry->kind == ResourceKind::Template)
            return Pick(_cache.Template(*entry), named, type, text);
        return &_cache.LoadAsset(*entry);
    } catch (const ContentError& error) {
        // The target's own problems go in first, then the line naming this reference, so the list
        // shows both the cause and the way to it. Other exceptions pass through.
        _problems.insert(_problems.end(), error.Problems().begin(), error.Problems().end());
        Fail("the reference \"" + text + "\" leads to " + entry->file + ", which has mistakes");
        return nullptr;
    }
}

SceneObject* ContentReadContext::FollowPath(std::string_view path, const std::string& text) {
    if (!_holder) {
        Fail("an asset names other resources, not paths such as \"" + text + "\"");
        return nullptr;
    }
    // Walking up may reach the scene itself (nullptr), whose children are the scene's root objects.
    SceneObject* at = _holder.Get();
    // Counts how far the walk is below the top of the file, in step with each move up or down.
    int level = _depth;
    if (path.front() == '/') {
        // Climbs exactly _depth parents rather than to the last one, because a nested template's
        // top can itself have a parent. From depth 2 in a scene, two steps reach nullptr, the
        // scene itself.
        for (; level > 0; --level)
            at = at->Parent();
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Refuses "./a//b" for its empty middle part and "./a/" for its trailing slash. A lone "/"
        // never gets here: its prefix is already removed and the loop does not run.
        if (part.empty() || (slash != std::string_view::npos && path.empty())) {
            Fail("the path \"" + text + "\" has an empty part");
            return nullptr;
        }
        if (part == ".")
            continue;
        if (part == "..") {
            // Parent() might well give an object here, but one belonging to another file, so the
            // level decides and not the pointer.
            if (level == 0) {
                Fail("dangling reference \"" + text + "\": it leads above the top of its file");
                return nullptr;
            }
            at = at->Parent();
            --level;
            continue;
        }
        SceneObject* next = nullptr;
        // Below the scene the object finds its own child. At the scene there is no object to ask,
        // so the root list is searched and the first root of that name wins.
        if (at)
            next = at->Find(part);
        else if (_sceneRoots)
            for (const Ref<SceneObject>& root : *_sceneRoots)
                if (root && root->Name() == part) {
                    next = root.Get();
                    break;
                }
        if (!next) {
            Fail("dangling reference \"" + text + "\": " + (at ? at->Path() : std::string("the scene")) +
                 " has no child \"" + std::string(part) + "\"");
            return nullptr;
        }
        at = next;
        ++level;
    }
    // Reached in a scene by "/" alone, or by ".." from a root object.
    if (!at)
        Fail("the path \"" + text + "\" names the scene itself, not an object");
    return at;
}

// An explicit "#Type" outranks the field's type. With neither a component type named nor a
// component field, only SceneObject and Object fields can take the object itself.
Object* ContentReadContext::Pick(SceneObject& object, const ComponentType* named, const std::type_info& type,
                                 const std::string& text) {
    const ComponentType* wanted = named ? named : ComponentType::Find(type);
    if (!wanted) {
        if (type == typeid(SceneObject) || type == typeid(Object))
            return &object;
        Fail("the reference \"" + text + "\" gives an object or a component, not a " + TypeName(type));
        return nullptr;
    }
    // Derived types count as a match, and the first in component order is taken.
    for (auto& component : object.Components())
        if (component->Type().IsA(*wanted))
            return component.get();
    Fail("dangling reference \"" + text + "\": " + object.Path() + " has no " + wanted->name);
    return nullptr;
}
