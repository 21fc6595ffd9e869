#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Resources.h"
#include "Engine/System/Log.h"
#include "Utilities/Inspector/FilePathAttribute.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quib {

/// A designer list of texts in its own asset file. A concrete list derives from this, registers with
/// REGISTER_ASSET(Names, Quib::SerializedListAsset), and names its file in a static member:
/// `static inline const Inspector::FilePathAttribute FilePath{"Data/Resources/Lists/Names.asset"};`.
class SerializedListAsset : public Asset {
public:
    static void Describe(Fields<SerializedListAsset>& fields);

    std::span<const std::string> List() const { return _list; }

    /// T's resource name, from the part of its file path under "Resources/"; none without a file path.
    template <class T>
    static const std::optional<std::string>& GetResourcePath() {
        static const std::optional<std::string> path = [] {
            if constexpr (requires { T::FilePath.ResourcePath(); })
                return T::FilePath.ResourcePath();
            else
                return std::optional<std::string>();
        }();
        return path;
    }
    /// The list asset of type T, or nullptr with an error logged when there is none.
    template <class T>
    static T* GetInstance() {
        const std::optional<std::string>& path = GetResourcePath<T>();
        if (path && Resources::Exists(*path))
            if (T* list = dynamic_cast<T*>(Resources::Load<Asset>(*path)))
                return list;
        Log::Error("List {} not found! Place it in Resources folder for runtime usage!", TypeName(typeid(T)));
        return nullptr;
    }
    /// The texts of T's list, or none when there is no list.
    template <class T>
    static std::optional<std::span<const std::string>> FetchList() {
        if (T* list = GetInstance<T>())
            return list->List();
        return std::nullopt;
    }
    /// The number of texts in T's list, or -1 when there is no list.
    template <class T>
    static int Count() {
        T* list = GetInstance<T>();
        return list ? int(list->List().size()) : -1;
    }

private:
    std::vector<std::string> _list;
};

} // namespace Quib
