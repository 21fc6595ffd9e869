/*
 * Moves field values between C++ objects and JSON. ReadFields and WriteFields match members to a
 * field list and leave each value to the field's access object, while the codecs and detail
 * functions convert single values. The value readers share one contract: null succeeds and leaves
 * the target as it was, and a failure returns false with its reason in the ReadContext. The
 * context also holds the path to the current member, so Push and Pop must pair around nested
 * reads. Enum names come from one table, filled through Register.
 */
#include "Engine/Core/Fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

void ReadContext::Fail(std::string reason) {
    // Only the first failure is kept, with the path as it stood at that moment; later ones cannot
    // overwrite the more exact place.
    if (_error.empty())
        _error = _path.empty() ? reason : Path() + ": " + reason;
}

std::string ReadContext::Path() const {
    std::string path;
    for (auto& member : _path) {
        // Indexes attach without a dot: "keys", "[2]" and "time" give "keys[2].time".
        if (!path.empty() && member.front() != '[')
            path += '.';
        path += member;
    }
    return path;
}

// Resolves nothing: a reference read through this version is recorded as a failure.
Object* ReadContext::Resolve(JsonView value, const std::type_info& type) {
    Fail("references to " + TypeName(type) + " cannot be read here");
    return nullptr;
}

void WriteContext::WriteReference(const Object*, JsonOut out) {
    out.SetNull();
}

namespace {

std::map<std::type_index, std::vector<EnumNames::Entry>>& EnumTable() {
    // A local static is built on first use, so Register also works during the static
    // initialisation of other source files.
    static std::map<std::type_index, std::vector<EnumNames::Entry>> table;
    return table;
}

} // namespace

void EnumNames::Register(std::type_index type, std::vector<Entry> entries) {
    // Registering a type again replaces its earlier entries.
    EnumTable()[type] = std::move(entries);
}

const std::vector<EnumNames::Entry>* EnumNames::Find(std::type_index type) {
    auto found = EnumTable().find(type);
    return found == EnumTable().end() ? nullptr : &found->second;
}

std::optional<int64_t> EnumNames::ValueOf(std::type_index type, std::string_view name) {
    if (auto* entries = Find(type))
        for (auto& entry : *entries)
            if (entry.name == name)
                return entry.value;
    return std::nullopt;
}

std::string EnumNames::NameOf(std::type_index type, int64_t value) {
    // If several names share a value, the one registered first is given.
    if (auto* entries = Find(type))
        for (auto& entry : *entries)
            if (entry.value == value)
                return entry.name;
    // A value without a name becomes its digits, such as "7", which ReadEnum accepts back through
    // ParseKeyNumber.
    return std::to_string(value);
}

// Goes through the JSON members, not the field list, so a field missing from the JSON keeps its
// value. Reading stops at the first failure, and the fields read before it keep their new values.
bool ReadFields(const FieldList& fields, void* object, JsonView value, ReadContext& context) {
    if (!detail::ExpectObject(value, context))
        return false;
    for (size_t i = 0; i < value.Size(); ++i) {
        std::string key = value.KeyAt(i);
        const FieldInfo* field = nullptr;
        for (auto& candidate : fields)
            if (candidate.name == key) {
                field = &candidate;
                break;
            }
        // A hidden field, or one without Remote use in a remoteOnly read, is treated just like an
        // unknown name: it fails or is skipped depending on unknownMembersFail.
        bool allowed = field && !HasUse(field->use, FieldUse::Hidden) &&
                       (!context.remoteOnly || HasUse(field->use, FieldUse::Remote));
        if (!allowed) {
            if (context.unknownMembersFail) {
                context.Fail("unknown field \"" + key + "\"");
                return false;
            }
            continue;
        }
        context.Push(key);
        bool ok = field->access->Read(object, value.ValueAt(i), context);
        context.Pop();
        // The context is checked as well, because a reader may record a failure and still return
        // true.
        if (!ok || context.Failed())
            return false;
    }
    return true;
}

void WriteFields(const FieldList& fields, const void* object, JsonOut out, WriteContext& context, FieldUse uses) {
    out.MakeObject();
    // uses is a mask: a field is written if it shares at least one bit with it.
    for (auto& field : fields)
        if ((uint8_t(field.use) & uint8_t(uses)) != 0)
            field.access->Write(object, out.Member(field.name), context);
}

// Copies every field whatever its use flags. Both pointers must refer to objects of the type the
// list describes.
void CopyFields(const FieldList& fields, void* target, const void* source, CloneContext& context) {
    for (auto& field : fields)
        field.access->Copy(target, source, context);
}

namespace detail {

std::optional<int64_t> ParseKeyNumber(std::string_view text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // "12a". Empty text and numbers beyond 64 bits give an error code.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

namespace {
void WrongType(JsonView json, const char* wanted, ReadContext& context) {
    context.Fail(std::string("expected ") + wanted + ", found " + json.KindName());
}
} // namespace

bool ReadBool(bool& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (!json.IsBool()) {
        WrongType(json, "true or false", context);
        return false;
    }
    value = json.AsBool();
    return true;
}

bool ReadInteger(int64_t& value, int64_t min, int64_t max, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    std::optional<int64_t> read = json.ToInteger();
    if (!read) {
        // A whole number written with a fraction part or exponent is still whole.
        std::optional<double> number = json.ToNumber();
        // Accepts 3.0 as 3 and 1e3 as 1000, but not 2.5. The limit lies just below 2^63, about
        // 9.223e18, so the cast cannot overflow.
        if (number && std::isfinite(*number) && std::floor(*number) == *number && std::abs(*number) < 9.2e18)
            read = int64_t(*number);
    }
    if (!read) {
        WrongType(json, "a whole number", context);
        return false;
    }
    // Both bounds are allowed values. With 0..255, 255 passes and 300 fails, leaving value
    // unchanged.
    if (*read < min || *read > max) {
        context.Fail(fmt::format("{} is outside {}..{}", *read, min, max));
        return false;
    }
    value = *read;
    return true;
}

bool ReadUnsigned(uint64_t& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (json.IsInteger() && json.AsInt64() >= 0) {
        value = uint64_t(json.AsInt64());
        return true;
    }
    std::optional<int64_t> read = json.ToInteger();
    // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
    if (!read || *read < 0) {
        WrongType(json, "a whole number of 0 or more", context);
        return false;
    }
    value = uint64_t(*read);
    return true;
}

bool ReadDouble(double& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    std::optional<double> read = json.ToNumber();
    if (!read) {
        WrongType(json, "a number", context);
        return false;
    }
    value = *read;
    return true;
}

bool ReadString(std::string& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (!json.IsString()) {
        WrongType(json, "a text", context);
        return false;
    }
    value = json.AsString();
    return true;
}

bool ReadEnum(int64_t& value, std::type_index type, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (json.IsString()) {
        std::string name = json.AsString();
        // Names come before digits, so the text "3" is taken as a number only if no entry is named
        // "3".
        if (auto found = EnumNames::ValueOf(type, name)) {
            value = *found;
            return true;
        }
        if (auto number = ParseKeyNumber(name)) {
            value = *number;
            return true;
        }
        context.Fail("\"" + name + "\" is not a name of " + TypeName(type));
        return false;
    }
    // A JSON number follows the whole-number rules, so 2.0 is read as 2.
    return ReadInteger(value, INT32_MIN, INT32_MAX, json, context);
}

bool ReadFloats(float* values, int count, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (!json.IsArray() || json.Size() != size_t(count)) {
        context.Fail(fmt::format("expected an array of {} numbers, found {}", count, json.KindName()));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::optional<double> number = json[size_t(i)].ToNumber();
        if (!number) {
            context.Fail(fmt::format("element {} is not a number", i));
            return false;
        }
        // Elements are stored as they are read, so a failure at element 2 leaves elements 0 and 1
        // changed. The codecs below therefore pass a local buffer and assign their value only
        // after success.
        values[i] = float(*number);
    }
    return true;
}

bool ExpectArray(JsonView json, ReadContext& context) {
    if (json.IsArray())
        return true;
    WrongType(json, "an array", context);
    return false;
}

bool ExpectObject(JsonView json, ReadContext& context) {
    if (json.IsObject())
        return true;
    WrongType(json, "an object", context);
    return false;
}

void WriteFloats(const float* values, int count, JsonOut out) {
    out.MakeArray();
    for (int i = 0; i < count; ++i)
        out.Append().SetDouble(values[i]);
}

} // namespace detail

bool FieldCodec<Color>::Read(Color& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (json.IsString()) {
        if (auto parsed = Color::TryFromHex(json.AsString())) {
            value = *parsed;
            return true;
        }
        context.Fail("\"" + json.AsString() + "\" is not a colour like \"#FFF4E0\"");
        return false;
    }
    // The preset alpha of 1 remains when only three channels are given: [1, 0.5, 0] becomes an
    // opaque colour. Any other size is checked against 4.
    float channels[4] = {0, 0, 0, 1};
    const int count = json.IsArray() && json.Size() == 3 ? 3 : 4;
    if (!detail::ReadFloats(channels, count, json, context))
        return false;
    value = Color{channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void FieldCodec<Color>::Write(const Color& value, JsonOut out, WriteContext&) {
    const float channels[4] = {value.r, value.g, value.b, value.a};
    detail::WriteFloats(channels, 4, out);
}

bool FieldCodec<Matrix4>::Read(Matrix4& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    float rows[16];
    if (!detail::ReadFloats(rows, 16, json, context))
        return false;
    // The JSON lists the matrix row by row, while Matrix4 is indexed by column first: element 3,
    // which is row 0 and column 3, goes to value[3][0].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            value[column][row] = rows[row * 4 + column];
    return true;
}

void FieldCodec<Matrix4>::Write(const Matrix4& value, JsonOut out, WriteContext&) {
    float rows[16];
    // Must mirror the index order in Read, or a matrix would come back transposed.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            rows[row * 4 + column] = value[column][row];
    detail::WriteFloats(rows, 16, out);
}

bool FieldCodec<Guid>::Read(Guid& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    // A value that is not a text and a text that does not parse both end as nullopt, so one
    // failure message covers them.
    std::optional<Guid> parsed = json.IsString() ? Guid::TryParse(json.AsString()) : std::nullopt;
    if (!parsed) {
        context.Fail("expected a GUID text, found " + json.Dump());
        return false;
    }
    value = *parsed;
    return true;
}

bool FieldCodec<Curve>::Read(Curve& value, JsonView json, ReadContext& context) {
    if (json.IsNull())
        return true;
    if (!detail::ExpectArray(json, context))
        return false;
    // Keys are gathered aside, so a bad key leaves the existing curve untouched.
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < json.Size(); ++i) {
        JsonView key = json[i];
        float numbers[4] = {0, 0, 0, 0};
        // A key is [time, value] or [time, value, inTangent, outTangent]; in the short form both
        // tangents stay 0, so [0.5, 1] reads as 0.5, 1, 0, 0.
        const int count = key.IsArray() && key.Size() == 2 ? 2 : 4;
        // The index puts the key into the failure path, such as "[2]: element 1 is not a number".
        // Pop comes before the check so that the path is restored on failure too.
        context.Push("[" + std::to_string(i) + "]");
        bool ok = detail::ReadFloats(numbers, count, key, context);
        context.Pop();
        if (!ok)
            return false;
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = Curve(std::move(keys));
    return true;
}

void FieldCodec<Curve>::Write(const Curve& value, JsonOut out, WriteContext&) {
    out.MakeArray();
    // Keys are written in the four-number form, so one read from the short form gains explicit
    // zero tangents.
    for (const Keyframe& key : value.Keys()) {
        const float numbers[4] = {key.time, key.value, key.inTangent, key.outTangent};
        detail::WriteFloats(numbers, 4, out.Append());
    }
}
