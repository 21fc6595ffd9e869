#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <string>
#include <vector>

class SceneObject;

/// A set of root objects loaded under one name. Scenes are owned by the world; several may be loaded at once.
class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    /// Loaded and not being unloaded.
    bool IsLoaded() const { return _loaded; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    size_t RootCount() const { return _roots.size(); }
    /// A root object by name, or nullptr.
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;

    std::string _name;
    bool _loaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};
