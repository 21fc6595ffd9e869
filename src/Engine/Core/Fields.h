#pragma once

#include "Engine/Content/Json.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Guid.h"
#include "Engine/Math/Vector.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Where a field's value may come from, besides cloning, which copies every listed field.
enum class FieldUse : uint8_t {
    Designer = 1, ///< set in content and saved in records
    Hidden = 2, ///< never read from content; only copied when the object is cloned
    Remote = 4, ///< may also be overridden by remote configuration
};
constexpr FieldUse operator|(FieldUse a, FieldUse b) {
    return FieldUse(uint8_t(a) | uint8_t(b));
}
constexpr bool HasUse(FieldUse set, FieldUse use) {
    return (uint8_t(set) & uint8_t(use)) != 0;
}

/// Reading JSON into fields: reports failures with the place and resolves references.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Records the first failure, with the path of members being read; reading stops after it.
    void Fail(std::string reason);
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    /// Members of the value being read, for messages.
    void Push(std::string_view member) { _path.emplace_back(member); }
    void Pop() { _path.pop_back(); }
    std::string Path() const;

    /// Whether a member without a field is a failure (content) or passed over (records, remote values).
    bool unknownMembersFail = false;
    /// Whether only fields marked Remote may be written.
    bool remoteOnly = false;

    /// Finds the object that a reference names. The default knows no references.
    virtual Object* Resolve(JsonView value, const std::type_info& type);

private:
    std::vector<std::string> _path;
    std::string _error;
};

/// Writing fields as JSON.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    /// How a reference is written; the default writes null.
    virtual void WriteReference(const Object* object, JsonOut out);
};

/// Copying fields from an original to its clone: references into the cloned tree point into the copy.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    virtual Object* Remap(Object* original) { return original; }
};

/// The names of an enumeration's values, registered once with REGISTER_ENUM.
class EnumNames {
public:
    struct Entry {
        std::string name;
        int64_t value;
    };
    static void Register(std::type_index type, std::vector<Entry> entries);
    static const std::vector<Entry>* Find(std::type_index type);
    static std::optional<int64_t> ValueOf(std::type_index type, std::string_view name);
    static std::string NameOf(std::type_index type, int64_t value);
};

#define QY_CONCAT_INNER(a, b) a##b
#define QY_CONCAT(a, b) QY_CONCAT_INNER(a, b)
/// REGISTER_ENUM(Item::Category, {"None", 0}, {"Fruits", 1}, ...) in one source file.
#define REGISTER_ENUM(Type, ...)                                                                                       \
    static const bool QY_CONCAT(enumRegistration, __LINE__) =                                                          \
        (EnumNames::Register(typeid(Type), std::vector<EnumNames::Entry>{__VA_ARGS__}), true)

template <class T>
class Fields;

/// A type with a field list: `static void Describe(Fields<T>& fields)`.
template <class T>
concept Described = requires(Fields<T>& fields) {
    T::Describe(fields);
};

/// Reads, writes and copies one kind of value. Specialised below for every kind a field may hold.
template <class V, class Enable = void>
struct FieldCodec;

/// Type-erased access to one member of an object.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual bool Read(void* object, JsonView value, ReadContext& context) const = 0;
    virtual void Write(const void* object, JsonOut out, WriteContext& context) const = 0;
    virtual void Copy(void* target, const void* source, CloneContext& context) const = 0;
};

/// One listed field.
struct FieldInfo {
    std::string name;
    FieldUse use;
    std::shared_ptr<FieldAccess> access;
};

/// The fields of a type, including those of its bases, in declaration order (bases first).
/// Access functions take a pointer to the object's Object base for Objects, else to the object itself.
using FieldList = std::vector<FieldInfo>;

/// The pointer that field access functions take for a T.
template <class T>
void* FieldSelf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<Object*>(object);
    else
        return object;
}
template <class T>
T* FieldTarget(void* self) {
    if constexpr (std::is_base_of_v<Object, T>)
        return static_cast<T*>(static_cast<Object*>(self));
    else
        return static_cast<T*>(self);
}

/// What a class's Describe fills: its own fields, each named as in content and records.
template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : _list(list) {}

    /// A designer-set field: read from content, written in records, copied by cloning.
    template <class V, class C>
    Fields& Add(std::string_view name, V C::*member, FieldUse use = FieldUse::Designer) {
        static_assert(std::is_base_of_v<C, T>);
        _list.push_back({std::string(name), use, std::make_shared<Member<V, C>>(member)});
        return *this;
    }
    /// A field hidden from content that a clone must keep.
    template <class V, class C>
    Fields& Hidden(std::string_view name, V C::*member) {
        return Add(name, member, FieldUse::Hidden);
    }
    /// A designer-set field that remote configuration may also change.
    template <class V, class C>
    Fields& Remote(std::string_view name, V C::*member) {
        return Add(name, member, FieldUse::Designer | FieldUse::Remote);
    }

private:
    template <class V, class C>
    struct Member final : FieldAccess {
        explicit Member(V C::*member) : member(member) {}
        bool Read(void* object, JsonView value, ReadContext& context) const override {
            return FieldCodec<V>::Read(FieldTarget<T>(object)->*member, value, context);
        }
        void Write(const void* object, JsonOut out, WriteContext& context) const override {
            FieldCodec<V>::Write(FieldTarget<T>(const_cast<void*>(object))->*member, out, context);
        }
        void Copy(void* target, const void* source, CloneContext& context) const override {
            FieldCodec<V>::Copy(FieldTarget<T>(target)->*member, FieldTarget<T>(const_cast<void*>(source))->*member,
                                context);
        }
        V C::*member;
    };

    FieldList& _list;
};

/// The field list of a described type that is not a component (records, settings parts), built once.
template <Described T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        FieldList fields;
        Fields<T> describer(fields);
        T::Describe(describer);
        return fields;
    }();
    return list;
}

/// Reads members of value into the fields of object, in the order of the text. Stops at the first failure.
bool ReadFields(const FieldList& fields, void* object, JsonView value, ReadContext& context);
void WriteFields(const FieldList& fields, const void* object, JsonOut out, WriteContext& context,
                 FieldUse uses = FieldUse::Designer);
void CopyFields(const FieldList& fields, void* target, const void* source, CloneContext& context);

/// A described record as compact JSON, and back. Reading fills the existing record as ReadFields does.
template <Described T>
std::string ToJson(const T& record) {
    JsonDocument document;
    WriteContext context;
    WriteFields(FieldsOf<T>(), FieldSelf(const_cast<T*>(&record)), document.Out(), context);
    return document.Dump();
}
/// Fills record from text; gives the error text, or an empty text on success.
template <Described T>
std::string FromJson(T& record, std::string_view text) {
    std::string error;
    auto document = JsonDocument::Parse(text, &error);
    if (!document)
        return error;
    ReadContext context;
    ReadFields(FieldsOf<T>(), FieldSelf(&record), document->Root(), context);
    return context.Error();
}

namespace detail {
bool ReadBool(bool& value, JsonView json, ReadContext& context);
bool ReadInteger(int64_t& value, int64_t min, int64_t max, JsonView json, ReadContext& context);
bool ReadUnsigned(uint64_t& value, JsonView json, ReadContext& context);
bool ReadDouble(double& value, JsonView json, ReadContext& context);
bool ReadString(std::string& value, JsonView json, ReadContext& context);
bool ReadEnum(int64_t& value, std::type_index type, JsonView json, ReadContext& context);
bool ReadFloats(float* values, int count, JsonView json, ReadContext& context);
bool ExpectArray(JsonView json, ReadContext& context);
bool ExpectObject(JsonView json, ReadContext& context);
void WriteFloats(const float* values, int count, JsonOut out);
} // namespace detail

template <>
struct FieldCodec<bool> {
    static bool Read(bool& value, JsonView json, ReadContext& context) {
        return detail::ReadBool(value, json, context);
    }
    static void Write(const bool& value, JsonOut out, WriteContext&) { out.SetBool(value); }
    static void Copy(bool& target, const bool& source, CloneContext&) { target = source; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(V& value, JsonView json, ReadContext& context) {
        if constexpr (std::is_same_v<V, uint64_t>) {
            uint64_t read = 0;
            if (!detail::ReadUnsigned(read, json, context))
                return false;
            value = read;
        } else {
            int64_t read = 0;
            if (!detail::ReadInteger(read, int64_t(std::numeric_limits<V>::min()),
                                     int64_t(std::numeric_limits<V>::max()), json, context))
                return false;
            value = V(read);
        }
        return true;
    }
    static void Write(const V& value, JsonOut out, WriteContext&) {
        if constexpr (std::is_unsigned_v<V>)
            out.SetUInt64(value);
        else
            out.SetInt64(value);
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool Read(V& value, JsonView json, ReadContext& context) {
        double read = 0;
        if (!detail::ReadDouble(read, json, context))
            return false;
        value = V(read);
        return true;
    }
    static void Write(const V& value, JsonOut out, WriteContext&) { out.SetDouble(value); }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& value, JsonView json, ReadContext& context) {
        return detail::ReadString(value, json, context);
    }
    static void Write(const std::string& value, JsonOut out, WriteContext&) { out.SetString(value); }
    static void Copy(std::string& target, const std::string& source, CloneContext&) { target = source; }
};

/// Enumerations read a registered name or a number and are written as numbers.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static bool Read(V& value, JsonView json, ReadContext& context) {
        int64_t read = 0;
        if (!detail::ReadEnum(read, typeid(V), json, context))
            return false;
        value = V(read);
        return true;
    }
    static void Write(const V& value, JsonOut out, WriteContext&) { out.SetInt64(int64_t(value)); }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
};

/// glm vectors, colours and quaternions: arrays of floats.
template <class V>
requires requires(V v) {
    { v.length() } -> std::convertible_to<int>;
    typename V::value_type;
    requires std::is_same_v<typename V::value_type, float>;
}
struct FieldCodec<V> {
    static bool Read(V& value, JsonView json, ReadContext& context) {
        return detail::ReadFloats(&value[0], V::length(), json, context);
    }
    static void Write(const V& value, JsonOut out, WriteContext&) { detail::WriteFloats(&value[0], V::length(), out); }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
};

/// A reference reads a resource name or a path in the tree; null or an empty text clears it.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& value, JsonView json, ReadContext& context) {
        if (json.IsNull() || (json.IsString() && json.AsString().empty())) {
            value = nullptr;
            return true;
        }
        Object* found = context.Resolve(json, typeid(T));
        if (context.Failed())
            return false;
        T* typed = dynamic_cast<T*>(found);
        if (found && !typed) {
            context.Fail("the reference " + json.Dump() + " is not a " + TypeName(typeid(T)));
            return false;
        }
        value = typed;
        return true;
    }
    static void Write(const Ref<T>& value, JsonOut out, WriteContext& context) {
        context.WriteReference(value.Get(), out);
    }
    static void Copy(Ref<T>& target, const Ref<T>& source, CloneContext& context) {
        T* original = source.Get();
        target = original ? dynamic_cast<T*>(context.Remap(original)) : nullptr;
    }
};

/// A value that may be absent: null clears it.
template <class V>
struct FieldCodec<std::optional<V>> {
    static bool Read(std::optional<V>& value, JsonView json, ReadContext& context) {
        if (json.IsNull()) {
            value.reset();
            return true;
        }
        V read = value.value_or(V{});
        if (!FieldCodec<V>::Read(read, json, context))
            return false;
        value = std::move(read);
        return true;
    }
    static void Write(const std::optional<V>& value, JsonOut out, WriteContext& context) {
        if (value)
            FieldCodec<V>::Write(*value, out, context);
        else
            out.SetNull();
    }
    static void Copy(std::optional<V>& target, const std::optional<V>& source, CloneContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        V copy{};
        FieldCodec<V>::Copy(copy, *source, context);
        target = std::move(copy);
    }
};

/// Lists are replaced as a whole when read.
template <class V, class A>
struct FieldCodec<std::vector<V, A>> {
    static bool Read(std::vector<V, A>& value, JsonView json, ReadContext& context) {
        if (!detail::ExpectArray(json, context))
            return false;
        std::vector<V, A> read(json.Size());
        for (size_t i = 0; i < read.size(); ++i) {
            context.Push("[" + std::to_string(i) + "]");
            bool ok = FieldCodec<V>::Read(read[i], json[i], context);
            context.Pop();
            if (!ok)
                return false;
        }
        value = std::move(read);
        return true;
    }
    static void Write(const std::vector<V, A>& value, JsonOut out, WriteContext& context) {
        out.MakeArray();
        for (const V& element : value)
            FieldCodec<V>::Write(element, out.Append(), context);
    }
    static void Copy(std::vector<V, A>& target, const std::vector<V, A>& source, CloneContext& context) {
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i)
            FieldCodec<V>::Copy(target[i], source[i], context);
    }
};

template <class V, size_t N>
struct FieldCodec<std::array<V, N>, std::enable_if_t<!std::is_same_v<V, float>>> {
    static bool Read(std::array<V, N>& value, JsonView json, ReadContext& context) {
        if (!detail::ExpectArray(json, context))
            return false;
        for (size_t i = 0; i < N && i < json.Size(); ++i)
            if (!FieldCodec<V>::Read(value[i], json[i], context))
                return false;
        return true;
    }
    static void Write(const std::array<V, N>& value, JsonOut out, WriteContext& context) {
        out.MakeArray();
        for (const V& element : value)
            FieldCodec<V>::Write(element, out.Append(), context);
    }
    static void Copy(std::array<V, N>& target, const std::array<V, N>& source, CloneContext& context) {
        for (size_t i = 0; i < N; ++i)
            FieldCodec<V>::Copy(target[i], source[i], context);
    }
};

namespace detail {
std::optional<int64_t> ParseKeyNumber(std::string_view text);
/// Map keys are texts; enumerations are written by name, integers in decimal.
template <class K>
bool ReadKey(K& key, const std::string& text, ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if (auto value = EnumNames::ValueOf(typeid(K), text)) {
            key = K(*value);
            return true;
        }
        if (auto number = ParseKeyNumber(text)) {
            key = K(*number);
            return true;
        }
        context.Fail("the key \"" + text + "\" is not a name of " + TypeName(typeid(K)));
        return false;
    } else {
        static_assert(std::is_integral_v<K>, "map keys are texts, enumerations or integers");
        if (auto number = ParseKeyNumber(text)) {
            key = K(*number);
            return true;
        }
        context.Fail("the key \"" + text + "\" is not a number");
        return false;
    }
}
template <class K>
std::string WriteKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_enum_v<K>)
        return EnumNames::NameOf(typeid(K), int64_t(key));
    else
        return std::to_string(key);
}
} // namespace detail

/// Maps are JSON objects, replaced as a whole when read, in insertion order when written from ordered maps.
template <class Map>
struct MapCodec {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    static bool Read(Map& value, JsonView json, ReadContext& context) {
        if (!detail::ExpectObject(json, context))
            return false;
        Map read;
        for (size_t i = 0; i < json.Size(); ++i) {
            K key{};
            std::string text = json.KeyAt(i);
            if (!detail::ReadKey(key, text, context))
                return false;
            context.Push(text);
            V element{};
            bool ok = FieldCodec<V>::Read(element, json.ValueAt(i), context);
            context.Pop();
            if (!ok)
                return false;
            read[key] = std::move(element);
        }
        value = std::move(read);
        return true;
    }
    static void Write(const Map& value, JsonOut out, WriteContext& context) {
        out.MakeObject();
        for (const auto& [key, element] : value)
            FieldCodec<V>::Write(element, out.Member(detail::WriteKey(key)), context);
    }
    static void Copy(Map& target, const Map& source, CloneContext& context) {
        target.clear();
        for (const auto& [key, element] : source)
            FieldCodec<V>::Copy(target[key], element, context);
    }
};
template <class K, class V, class C, class A>
struct FieldCodec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct FieldCodec<std::unordered_map<K, V, H, E, A>> : MapCodec<std::unordered_map<K, V, H, E, A>> {};

/// Sets are arrays.
template <class V, class C, class A>
struct FieldCodec<std::set<V, C, A>> {
    static bool Read(std::set<V, C, A>& value, JsonView json, ReadContext& context) {
        std::vector<V> elements;
        if (!FieldCodec<std::vector<V>>::Read(elements, json, context))
            return false;
        value = std::set<V, C, A>(elements.begin(), elements.end());
        return true;
    }
    static void Write(const std::set<V, C, A>& value, JsonOut out, WriteContext& context) {
        out.MakeArray();
        for (const V& element : value)
            FieldCodec<V>::Write(element, out.Append(), context);
    }
    static void Copy(std::set<V, C, A>& target, const std::set<V, C, A>& source, CloneContext&) { target = source; }
};

/// A described record nested in another: read in place, member by member.
template <Described V>
struct FieldCodec<V> {
    static bool Read(V& value, JsonView json, ReadContext& context) {
        if (!detail::ExpectObject(json, context))
            return false;
        return ReadFields(FieldsOf<V>(), FieldSelf(&value), json, context);
    }
    static void Write(const V& value, JsonOut out, WriteContext& context) {
        WriteFields(FieldsOf<V>(), FieldSelf(const_cast<V*>(&value)), out, context,
                    FieldUse::Designer | FieldUse::Hidden);
    }
    static void Copy(V& target, const V& source, CloneContext& context) {
        CopyFields(FieldsOf<V>(), FieldSelf(&target), FieldSelf(const_cast<V*>(&source)), context);
    }
};

/// Colours read "#RRGGBB", "#RRGGBBAA" or an array of three or four numbers, and are written as four numbers.
template <>
struct FieldCodec<Color> {
    static bool Read(Color& value, JsonView json, ReadContext& context);
    static void Write(const Color& value, JsonOut out, WriteContext&);
    static void Copy(Color& target, const Color& source, CloneContext&) { target = source; }
};

/// Matrices are 16 numbers, row by row as a matrix is written on paper (the translation ends the first three rows).
template <>
struct FieldCodec<Matrix4> {
    static bool Read(Matrix4& value, JsonView json, ReadContext& context);
    static void Write(const Matrix4& value, JsonOut out, WriteContext&);
    static void Copy(Matrix4& target, const Matrix4& source, CloneContext&) { target = source; }
};

/// GUIDs are their 36-character text.
template <>
struct FieldCodec<Guid> {
    static bool Read(Guid& value, JsonView json, ReadContext& context);
    static void Write(const Guid& value, JsonOut out, WriteContext&) { out.SetString(value.ToString()); }
    static void Copy(Guid& target, const Guid& source, CloneContext&) { target = source; }
};

/// Curves are arrays of keys, each [time, value] or [time, value, inTangent, outTangent].
template <>
struct FieldCodec<Curve> {
    static bool Read(Curve& value, JsonView json, ReadContext& context);
    static void Write(const Curve& value, JsonOut out, WriteContext&);
    static void Copy(Curve& target, const Curve& source, CloneContext&) { target = source; }
};
