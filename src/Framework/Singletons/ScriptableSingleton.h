#pragma once

#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"

#include <string>
#include <typeindex>

namespace ZorvTools {

/// A type's name without its namespaces: "ZorvTools::AudioLibrary" gives "AudioLibrary".
std::string ShortTypeName(std::type_index type);

/// Whether content has a settings asset of that full or short name; throws ContentError when the short name
/// is shared by several, so that a mistake in content is not taken for a missing asset.
bool HasSettingsAsset(const std::string& name);

/// Base of designer settings assets of which content holds one, loaded on first use from the resource named after
/// the type's short name ("GameSettings", "ItemsLibrary"). T is the deriving asset type.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// The loaded asset; nullptr when content has none of that name, and the next call tries again.
    static T* Instance() {
        Ref<T>& cached = *Cache();
        if (T* live = cached.Get())
            return live;
        std::string name = ShortTypeName(typeid(T));
        if (!HasSettingsAsset(name))
            return nullptr;
        cached = Resources::Load<T>(name);
        return cached.Get();
    }

protected:
    ScriptableSingleton() = default;

private:
    static RunStatic<Ref<T>>& Cache() {
        static RunStatic<Ref<T>> cache;
        return cache;
    }
};

} // namespace ZorvTools
