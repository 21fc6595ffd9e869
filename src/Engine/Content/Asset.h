#pragma once

#include "Engine/Content/AssetType.h"
#include "Engine/Core/Object.h"

#include <string>

/// Something loaded from content by name and shared: designer settings, libraries, meshes, sounds, pictures.
/// Assets are owned by the resource cache for the whole run; hold them by Ref or ask the cache again.
class Asset : public Object {
public:
    /// The resource name it was loaded from ("settings/ShopSettings"), or a name given at run time.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// Runs once after the listed fields are read from content. An asset on a cycle of references may find the
    /// other one still being read.
    virtual void OnLoaded() {}

private:
    friend class ResourceCache;

    std::string _name;
};
