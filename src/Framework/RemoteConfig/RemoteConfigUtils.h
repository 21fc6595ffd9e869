#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Fields.h"
#include "Framework/RemoteConfig/RemoteConfigOperatingMode.h"

#include <string_view>
#include <type_traits>

namespace ZorvTools {

/// Writes the designers' remote tuning over loaded settings.
class RemoteConfigUtils {
public:
    /// Writes the members of the JSON object json onto config, in the order of the text, reaching only fields marked
    /// Remote: lists, sets and maps are replaced as a whole, nested records are filled member by member, and members
    /// config lacks or keeps from remote values are passed over. Empty json does nothing, nor does a config whose
    /// operating mode leaves out Build. A failure is logged and ends the pass: what was written before it stays.
    static void ApplyRemoteConfig(Asset& config, std::string_view json);
    /// The same for a described record that is not an asset.
    template <Described T>
    requires(!std::is_base_of_v<Asset, T>) static void ApplyRemoteConfig(T& config, std::string_view json) {
        const IRemoteConfigOperatingMode* mode = nullptr;
        if constexpr (std::is_polymorphic_v<T>)
            mode = dynamic_cast<const IRemoteConfigOperatingMode*>(&config);
        Apply(FieldsOf<T>(), FieldSelf(&config), mode, json);
    }

private:
    static void Apply(const FieldList& fields, void* self, const IRemoteConfigOperatingMode* mode,
                      std::string_view json);
};

} // namespace ZorvTools
