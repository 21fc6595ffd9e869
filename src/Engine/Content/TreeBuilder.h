#pragma once

#include "Engine/Content/ObjectDescription.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <string>
#include <vector>

class Component;
class ResourceCache;
class SceneObject;

/// Turns merged descriptions into live objects: first the whole tree with bare components, then every field, so
/// that references may point anywhere in the tree. Hooks do not run here: the objects are templates or belong to
/// a scene that is still loading.
class TreeBuilder {
public:
    /// Makes a root object: in the template store or in the scene being loaded.
    using RootMaker = std::function<SceneObject&(const std::string& name)>;

    TreeBuilder(ResourceCache& cache, std::vector<std::string>& problems, RootMaker makeRoot);

    /// Builds the description under parent, or as a new root when parent is nullptr.
    SceneObject& Build(const ObjectDescription& description, SceneObject* parent = nullptr);
    /// Reads the fields of every component built so far, listing mistakes with file and place.
    void ReadFields();
    /// Destroys every root built, after a mistake.
    void DestroyAll();

    const std::vector<Ref<SceneObject>>& Roots() const { return _roots; }

private:
    struct Pending {
        Ref<Component> component;
        const ComponentDescription* description;
    };

    ResourceCache& _cache;
    std::vector<std::string>& _problems;
    RootMaker _makeRoot;
    std::vector<Ref<SceneObject>> _roots;
    std::vector<Pending> _pending;
};
