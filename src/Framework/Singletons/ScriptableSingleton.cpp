/*
 * Helpers of the ScriptableSingleton template: one derives the resource name from the type, the
 * other checks that content has it before Instance() loads it.
 */
#include "Framework/Singletons/ScriptableSingleton.h"

#include "Engine/Content/ResourceCache.h"

namespace ZorvTools {

std::string ShortTypeName(std::type_index type) {
    std::string name = TypeName(type);
    size_t templateStart = name.find('<');
    // Searching back from the '<' keeps namespaces inside template arguments out of it:
    // "A::Box<B::C>" gives "Box<B::C>". Without a '<' the whole name is searched.
    size_t separator = name.rfind("::", templateStart);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

bool HasSettingsAsset(const std::string& name) {
    std::string reason;
    if (ResourceCache::Current().Find(name, ResourceGroup::Assets, reason))
        return true;
    // An empty reason means the asset is simply absent.
    if (!reason.empty())
        throw ContentError({reason});
    return false;
}

} // namespace ZorvTools
