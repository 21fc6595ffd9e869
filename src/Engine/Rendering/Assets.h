#pragma once

#include "Engine/Core/Object.h"

#include <memory>
#include <utility>

/// Keeps assets made at run time (meshes, materials, textures) for the rest of the run, or until released, so that
/// components can hold them by Ref. Everything kept is destroyed when the world ends.
class Assets {
public:
    /// Makes an asset that lives until Release or the end of the run.
    template <class T, class... Args>
    static T& Create(Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& kept = *asset;
        Keep(std::move(asset));
        return kept;
    }
    /// Takes ownership of an asset made elsewhere.
    static void Keep(std::unique_ptr<Object> asset);
    /// Destroys a kept asset now; Refs to it turn empty. Unknown objects are left alone.
    static void Release(const Object& asset);
    /// How many assets are kept, for leak checks.
    static size_t Count();
};
