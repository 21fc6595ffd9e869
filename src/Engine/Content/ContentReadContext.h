#pragma once

#include "Engine/Core/Fields.h"

#include <string>
#include <vector>

class ComponentType;
class ResourceCache;
class SceneObject;

/// Reads fields written in content and resolves their references.
///
/// A reference is a text. A resource name ("Apple", "templates/items/Apple", "settings/ShopSettings") gives an
/// asset or a template's root. A path gives an object of the tree being built: "." is the object whose field is
/// read, "./Lid" its child, "../Box/Trigger" a sibling's child, and "/" the top of the file the value was written
/// in (a template's root, or the scene, whose children are its root objects: "/Shelf/Slot"). Paths never leave
/// the file they were written in. "#Type" after either picks that object's first component of that type
/// ("../Box/Trigger#BoxCollider", "#Rigidbody" on the object itself); without it, the field's own type decides.
class ContentReadContext final : public ReadContext {
public:
    /// holder is nullptr for an asset's fields, which name resources only. depth is how far below the top of its
    /// file the value was written; sceneRoots are the root objects of the scene being built, if any.
    ContentReadContext(ResourceCache& cache, std::vector<std::string>& problems, SceneObject* holder, int depth,
                       const std::vector<Ref<SceneObject>>* sceneRoots);

    Object* Resolve(JsonView value, const std::type_info& type) override;

private:
    SceneObject* FollowPath(std::string_view path, const std::string& text);
    Object* Pick(SceneObject& object, const ComponentType* named, const std::type_info& type, const std::string& text);

    ResourceCache& _cache;
    std::vector<std::string>& _problems;
    Ref<SceneObject> _holder;
    int _depth;
    const std::vector<Ref<SceneObject>>* _sceneRoots;
};
