#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Read access to one value of a parsed JSON document, without exposing the JSON library. A view is valid while
/// its document lives. Absent members give a view for which IsAbsent() is true.
class JsonView {
public:
    JsonView() = default;

    bool IsAbsent() const { return _node == nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    double AsDouble() const;
    int64_t AsInt64() const;
    std::string AsString() const;
    /// A number, or a number written as text; nothing for any other value.
    std::optional<double> ToNumber() const;
    std::optional<int64_t> ToInteger() const;

    /// Elements of an array, or members of an object.
    size_t Size() const;
    JsonView operator[](size_t index) const;
    JsonView operator[](std::string_view key) const;
    /// The key of member `index` of an object.
    std::string KeyAt(size_t index) const;
    JsonView ValueAt(size_t index) const;

    /// A short description of the value's kind, for error messages ("number", "array"...).
    std::string KindName() const;
    /// The value as compact JSON text.
    std::string Dump() const;

    const void* Node() const { return _node; }
    static JsonView Of(const void* node) { return JsonView(node); }

private:
    explicit JsonView(const void* node) : _node(node) {}
    const void* _node = nullptr;
};

/// Write access to one value of a JSON document under construction.
class JsonOut {
public:
    void SetNull();
    void SetBool(bool value);
    void SetInt64(int64_t value);
    void SetUInt64(uint64_t value);
    void SetDouble(double value);
    void SetString(std::string_view value);
    /// Makes the value an empty array or object (replacing what it was).
    void MakeArray();
    void MakeObject();
    /// Appends an element to an array and gives access to it.
    JsonOut Append();
    /// Adds or replaces a member of an object and gives access to it; members keep insertion order.
    JsonOut Member(std::string_view key);
    /// Makes the value a copy of another document's value.
    void Assign(JsonView value);

    void* Node() const { return _node; }
    static JsonOut Of(void* node) { return JsonOut(node); }

private:
    explicit JsonOut(void* node) : _node(node) {}
    void* _node = nullptr;
};

/// A parsed or built JSON document that owns its values. Comments are allowed in parsed text.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    /// Parses text; on failure gives nothing and fills error with the line, column and reason.
    static std::optional<JsonDocument> Parse(std::string_view text, std::string* error = nullptr);

    JsonView Root() const;
    JsonOut Out();
    /// Compact text.
    std::string Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// The deepest nesting that reading accepts; deeper documents are refused rather than risk the stack.
constexpr int MaxJsonDepth = 64;
