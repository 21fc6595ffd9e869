#pragma once

#include "Engine/Core/Fields.h"

#include <cstdint>
#include <optional>

/// The saved progress of an action script. A member without a value is left out of the JSON.
struct MapActionScriptData {
    std::optional<int32_t> Stage;
    std::optional<int32_t> Level; ///< a level count saved by scripts that wait for levels
};

/// Written as an object of the members that hold a value; a member that is missing or null reads as no value.
template <>
struct FieldCodec<MapActionScriptData> {
    static bool Read(MapActionScriptData& value, JsonView json, ReadContext& context) {
        if (!detail::ExpectObject(json, context))
            return false;
        return ReadMember(value.Stage, json["Stage"], "Stage", context) &&
               ReadMember(value.Level, json["Level"], "Level", context);
    }
    static void Write(const MapActionScriptData& value, JsonOut out, WriteContext& context) {
        out.MakeObject();
        if (value.Stage)
            FieldCodec<int32_t>::Write(*value.Stage, out.Member("Stage"), context);
        if (value.Level)
            FieldCodec<int32_t>::Write(*value.Level, out.Member("Level"), context);
    }
    static void Copy(MapActionScriptData& target, const MapActionScriptData& source, CloneContext&) { target = source; }

private:
    static bool ReadMember(std::optional<int32_t>& member, JsonView json, std::string_view name, ReadContext& context) {
        if (json.IsAbsent()) {
            member.reset();
            return true;
        }
        context.Push(name);
        bool ok = FieldCodec<std::optional<int32_t>>::Read(member, json, context);
        context.Pop();
        return ok;
    }
};
