/*
 * Stores a scene's name and finds its root objects by a linear search.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/SceneObject.h"

Scene::Scene(std::string name) : _name(std::move(name)) {}

// Defined here because destroying the roots needs the complete SceneObject.
Scene::~Scene() = default;

// Among roots of the same name the first wins.
SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& root : _roots)
        if (root->Name() == name)
            return root.get();
    return nullptr;
}
