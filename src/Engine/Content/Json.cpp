/*
 * Wraps nlohmann's ordered JSON behind small handles. JsonDocument owns the tree, JsonView reads a
 * node in it and JsonOut writes one; both handles are bare pointers into the tree and own nothing.
 * Reading never fails: a missing node or wrong kind gives an absent view or a zero, false or empty
 * value, so lookups can be chained and checked once at the end.
 */
#include "Engine/Content/Json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

using JsonNode = nlohmann::ordered_json;

namespace {
// The handles carry an untyped pointer, and N and M give it back its type for reading and writing.
// Neither checks for null, so callers test _node first.
const JsonNode& N(const void* node) {
    return *static_cast<const JsonNode*>(node);
}
JsonNode& M(void* node) {
    return *static_cast<JsonNode*>(node);
}

int Depth(const JsonNode& node, int limit) {
    if (limit <= 0)
        return 1;
    int deepest = 0;
    if (node.is_structured())
        for (auto& child : node)
            deepest = std::max(deepest, Depth(child, limit - 1));
    return 1 + deepest;
}
} // namespace

// An absent view is not null: this is true only for a null actually written in the document.
bool JsonView::IsNull() const {
    return _node && N(_node).is_null();
}
bool JsonView::IsBool() const {
    return _node && N(_node).is_boolean();
}
bool JsonView::IsNumber() const {
    return _node && N(_node).is_number();
}
// Goes by how the number is stored, signed or unsigned, so 3.0 is not an integer.
bool JsonView::IsInteger() const {
    return _node && N(_node).is_number_integer();
}
bool JsonView::IsString() const {
    return _node && N(_node).is_string();
}
bool JsonView::IsArray() const {
    return _node && N(_node).is_array();
}
bool JsonView::IsObject() const {
    return _node && N(_node).is_object();
}

bool JsonView::AsBool() const {
    return IsBool() && N(_node).get<bool>();
}

double JsonView::AsDouble() const {
    return IsNumber() ? N(_node).get<double>() : 0.0;
}

// Clamps instead of overflowing, and cuts off fractions: 2.9 gives 2 and 1e30 gives INT64_MAX. Use
// ToInteger where a number out of range must be noticed.
int64_t JsonView::AsInt64() const {
    if (!IsNumber())
        return 0;
    const JsonNode& node = N(_node);
    // The parser stores non-negative integers as unsigned, so even a plain 5 takes this way.
    // Values above INT64_MAX would turn negative in a direct conversion.
    if (node.is_number_unsigned()) {
        uint64_t value = node.get<uint64_t>();
        return value > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(value);
    }
    if (node.is_number_integer())
        return node.get<int64_t>();
    double value = node.get<double>();
    // Only NaN differs from itself, and converting it to an integer is undefined.
    if (!(value == value))
        return 0;
    // The bound is 2^63, one more than INT64_MAX, which a double cannot hold exactly. Hence >=:
    // 2^63 itself no longer fits the conversion below.
    if (value >= 9.2233720368547758e18)
        return INT64_MAX;
    if (value <= -9.2233720368547758e18)
        return INT64_MIN;
    return int64_t(value);
}

std::string JsonView::AsString() const {
    return IsString() ? N(_node).get<std::string>() : std::string();
}

std::optional<double> JsonView::ToNumber() const {
    if (IsNumber())
        return N(_node).get<double>();
    if (IsString()) {
        const std::string& text = N(_node).get_ref<const std::string&>();
        double value = 0;
        // The whole text must be a number: "12" gives 12, while "12px" stops early and an empty
        // text is an error, so both give nothing. Leading spaces and '+' are refused as well,
        // whatever the locale.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return std::nullopt;
}

// Gives nothing rather than a changed value: 1.5, "1.5" and numbers beyond int64_t are all
// refused.
std::optional<int64_t> JsonView::ToInteger() const {
    if (IsInteger()) {
        const JsonNode& node = N(_node);
        if (node.is_number_unsigned() && node.get<uint64_t>() > uint64_t(INT64_MAX))
            return std::nullopt;
        return node.get<int64_t>();
    }
    if (IsString()) {
        const std::string& text = N(_node).get_ref<const std::string&>();
        int64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size())
            return value;
    }
    return std::nullopt;
}

// The library counts a single value as size 1; here it is 0, so loops over a text or number do
// nothing.
size_t JsonView::Size() const {
    return _node && N(_node).is_structured() ? N(_node).size() : 0;
}

JsonView JsonView::operator[](size_t index) const {
    if (!IsArray() || index >= N(_node).size())
        return {};
    return JsonView(&N(_node)[index]);
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!IsObject())
        return {};
    const JsonNode& node = N(_node);
    auto found = node.find(key);
    return found == node.end() ? JsonView() : JsonView(&*found);
}

// Members come in the order they were written. An object's iterator moves one step at a time, so
// the cost grows with the index.
std::string JsonView::KeyAt(size_t index) const {
    if (!IsObject() || index >= N(_node).size())
        return {};
    auto it = N(_node).begin();
    std::advance(it, long(index));
    return it.key();
}

// Works for arrays as well as objects, unlike KeyAt.
JsonView JsonView::ValueAt(size_t index) const {
    if (!_node || !N(_node).is_structured() || index >= N(_node).size())
        return {};
    auto it = N(_node).begin();
    std::advance(it, long(index));
    return JsonView(&*it);
}

std::string JsonView::KindName() const {
    if (!_node)
        return "nothing";
    switch (N(_node).type()) {
    case JsonNode::value_t::null:
        return "null";
    case JsonNode::value_t::boolean:
        return "true or false";
    case JsonNode::value_t::string:
        return "a text";
    case JsonNode::value_t::array:
        return "an array";
    case JsonNode::value_t::object:
        return "an object";
    // The library's signed, unsigned and floating kinds all read as "a number" in messages.
    default:
        return "a number";
    }
}

std::string JsonView::Dump() const {
    return _node ? N(_node).dump() : std::string();
}

void JsonOut::SetNull() {
    M(_node) = nullptr;
}
void JsonOut::SetBool(bool value) {
    M(_node) = value;
}
void JsonOut::SetInt64(int64_t value) {
    M(_node) = value;
}
void JsonOut::SetUInt64(uint64_t value) {
    M(_node) = value;
}
void JsonOut::SetDouble(double value) {
    // JSON has no infinities or NaN; those become null rather than break the document.
    if (std::isfinite(value))
        M(_node) = value;
    else
        M(_node) = nullptr;
}
void JsonOut::SetString(std::string_view value) {
    M(_node) = std::string(value);
}
void JsonOut::MakeArray() {
    M(_node) = JsonNode::array();
}
void JsonOut::MakeObject() {
    M(_node) = JsonNode::object();
}

// Copies the whole subtree, so the result does not depend on the source document afterwards. An
// absent view writes null.
void JsonOut::Assign(JsonView value) {
    M(_node) = value.IsAbsent() ? JsonNode() : *static_cast<const JsonNode*>(value.Node());
}

// A node that is no array yet loses its value and becomes one. The returned handle points into the
// array's storage, which a later Append may move, so finish writing one element before adding the
// next.
JsonOut JsonOut::Append() {
    JsonNode& node = M(_node);
    if (!node.is_array())
        node = JsonNode::array();
    node.push_back(nullptr);
    return JsonOut(&node.back());
}

JsonOut JsonOut::Member(std::string_view key) {
    JsonNode& node = M(_node);
    if (!node.is_object())
        node = JsonNode::object();
    // An existing member is returned with its value, and a new one starts as null. Ordered objects
    // store members contiguously, so adding one can invalidate handles to its siblings.
    return JsonOut(&node[std::string(key)]);
}

// Lives on the heap, so moving a JsonDocument leaves the nodes where they are and existing handles
// stay valid. The moved-from document has no root left to ask for.
struct JsonDocument::Impl {
    JsonNode root;
};

JsonDocument::JsonDocument() : _impl(std::make_unique<Impl>()) {}
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

// Parses text, with comments allowed, and gives nothing plus an optional message on bad syntax or
// too deep nesting.
std::optional<JsonDocument> JsonDocument::Parse(std::string_view text, std::string* error) {
    JsonDocument document;
    int depth = 0;
    bool tooDeep = false;
    auto guard = [&](int level, JsonNode::parse_event_t event, JsonNode&) {
        if (event == JsonNode::parse_event_t::object_start || event == JsonNode::parse_event_t::array_start)
            depth = level;
        if (level > MaxJsonDepth)
            tooDeep = true;
        // Returning false makes the library discard values, not stop, so the parse can still end
        // without an exception. The flag stays set once raised and is checked again after the
        // parse.
        return !tooDeep;
    };
    try {
        document._impl->root = JsonNode::parse(text.begin(), text.end(), guard, true, true);
    } catch (const nlohmann::json::exception& failure) {
        if (error)
            *error = tooDeep ? fmt::format("nested deeper than {} levels", MaxJsonDepth) : failure.what();
        return std::nullopt;
    }
    if (tooDeep) {
        if (error)
            *error = fmt::format("nested deeper than {} levels", MaxJsonDepth);
        return std::nullopt;
    }
    (void)depth;
    return document;
}

JsonView JsonDocument::Root() const {
    return JsonView::Of(&_impl->root);
}
JsonOut JsonDocument::Out() {
    return JsonOut::Of(&_impl->root);
}
// Writes compact text, and throws the library's exception if a string in the tree is not valid
// UTF-8, which SetString does not check.
std::string JsonDocument::Dump() const {
    return _impl->root.dump();
}
