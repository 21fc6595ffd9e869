/*
 * Turns a JSON object into a map of key to text and fills numbered placeholders in those texts.
 * Load reads the file and hands its content to FromJson; both report trouble through the log and
 * still return a table, so a caller has no error path to write. The lookups only read the map and
 * fall back to the key.
 */
#include "Platform/Publisher/TextTable.h"

#include "Engine/System/Log.h"
#include "Platform/Publisher/FileText.h"
#include "Platform/Publisher/ParseJson.h"

#include <algorithm>
#include <vector>

TextTable TextTable::FromJson(std::string_view json, std::string_view origin) {
    TextTable table;
    ParsedJson parsed = ParseJson(json);
    if (!parsed.document) {
        Log::Error("the texts in {} are not valid JSON ({}); keys will show in place of texts", origin, parsed.error);
        return table;
    }
    JsonView root = parsed.document->Root();
    if (!root.IsObject()) {
        Log::Error("the texts in {} should be an object of key to text, not {}", origin, root.KindName());
        return table;
    }
    // Gathered first so that one message covers them all: 7 wrong entries give the count 7, five
    // keys and ", ...".
    std::vector<std::string> wrong;
    for (size_t i = 0; i < root.Size(); ++i) {
        JsonView value = root.ValueAt(i);
        if (value.IsString())
            table._texts[root.KeyAt(i)] = value.AsString();
        else
            wrong.push_back(root.KeyAt(i));
    }
    constexpr size_t NamedAtMost = 5;
    if (!wrong.empty())
        Log::Error("the texts in {} hold {} entries that are not texts, left out: {}{}", origin, wrong.size(),
                   fmt::join(wrong.begin(), wrong.begin() + long(std::min(wrong.size(), NamedAtMost)), ", "),
                   wrong.size() > NamedAtMost ? ", ..." : "");
    return table;
}

TextTable TextTable::Load(const std::filesystem::path& file) {
    FileText read = FileText::Read(file, MaxFileBytes);
    if (read.status == FileText::Status::Read)
        return FromJson(read.text, file.string());
    Log::Error("{}; keys will show in place of texts",
               read.status == FileText::Status::Missing ? fmt::format("{} does not exist", file.string()) : read.error);
    return {};
}

bool TextTable::Has(std::string_view key) const {
    return _texts.find(key) != _texts.end();
}

std::string TextTable::Get(std::string_view key) const {
    auto found = _texts.find(key);
    return found == _texts.end() ? std::string(key) : found->second;
}

std::string TextTable::Format(std::string_view key, std::initializer_list<std::string_view> values) const {
    auto found = _texts.find(key);
    if (found == _texts.end())
        return std::string(key);
    std::string_view text = found->second;
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Tested before the placeholder, so "{{0}" gives "{0}" as plain text and no value is put
        // in.
        bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            result += c;
            ++i;
        } else if (c == '{' && i + 2 < text.size() && text[i + 1] >= '0' && text[i + 1] < char('0' + MaxValues) &&
                   text[i + 2] == '}') {
            // Only a single digit from 0 to 4 gets here: "{5}" is kept as written, while "{3}"
            // with two values disappears.
            size_t index = size_t(text[i + 1] - '0');
            if (index < values.size())
                result += values.begin()[index];
            // Steps over the digit and the closing brace. The value went straight to the result,
            // so braces inside it are not read as placeholders.
            i += 2;
        } else {
            result += c;
        }
    }
    return result;
}
