/*
 * Parses JSON text and writes it onto a described object through its field list. The asset entry
 * point looks that list up by type, the template one takes it from FieldsOf, and both end in
 * Apply, which logs bad JSON instead of throwing.
 */
#include "Framework/RemoteConfig/RemoteConfigUtils.h"

#include "Engine/Content/AssetType.h"
#include "Engine/System/Log.h"

#include <stdexcept>

namespace ZorvTools {

namespace {

void LogFailure(const std::string& reason) {
    Log::Error("Failed to apply remote config. See details below.");
    Log::Exception(std::runtime_error(reason), "[RemoteConfigUtils] remote config");
}

} // namespace

void RemoteConfigUtils::ApplyRemoteConfig(Asset& config, std::string_view json) {
    // typeid looks at the object itself, so an asset passed as Asset& is read with the fields of
    // its concrete type.
    const AssetType* type = AssetType::Find(typeid(config));
    if (!type)
        throw std::logic_error("the asset type " + TypeName(typeid(config)) + " is not registered");
    Apply(type->Fields(), FieldSelf(&config), dynamic_cast<const IRemoteConfigOperatingMode*>(&config), json);
}

void RemoteConfigUtils::Apply(const FieldList& fields, void* self, const IRemoteConfigOperatingMode* mode,
                              std::string_view json) {
    if (json.empty())
        return;
    // A null mode means the object states no preference, so it is not held back.
    if (mode && !HasMode(mode->OperatingMode(), RemoteConfigOperatingMode::Build))
        return;
    std::string error;
    std::optional<JsonDocument> document = JsonDocument::Parse(json, &error);
    if (!document) {
        LogFailure(error);
        return;
    }
    ReadContext context;
    context.remoteOnly = true;
    if (!ReadFields(fields, self, document->Root(), context) || context.Failed())
        LogFailure(context.Error());
}

} // namespace ZorvTools
