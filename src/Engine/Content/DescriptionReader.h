#pragma once

#include "Engine/Content/ObjectDescription.h"
#include "Engine/Core/Fields.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the object descriptions of one template or scene file, merging bases and nested templates, and lists
/// every mistake with file and place instead of stopping at the first.
class DescriptionReader {
public:
    /// The merged description of a template by name, or nullptr after listing why not.
    using TemplateSource = std::function<const ObjectDescription*(std::string_view name, const SourcePlace& from)>;

    DescriptionReader(const ResourceEntry& file, std::vector<std::string>& problems, TemplateSource templates);

    /// A template file: its root object, on top of its base when it names one.
    ObjectDescription ReadTemplate(JsonView root);
    /// A scene file: its root objects.
    std::vector<ObjectDescription> ReadScene(JsonView root);

    /// Why key is no field of typeName, with the fields that content may set.
    static std::string UnknownField(std::string_view key, std::string_view typeName, const FieldList& fields);

private:
    enum class Role { TemplateRoot, Child };

    void ReadObject(ObjectDescription& target, JsonView json, const std::string& place, int depth, Role role);
    void ReadChildren(std::vector<ObjectDescription>& children, JsonView json, const std::string& parentPlace,
                      int depth);
    void ReadComponents(std::vector<ComponentDescription>& components, JsonView json, const std::string& place,
                        int depth);
    void ReadComponent(ComponentDescription& target, JsonView json, const std::string& place, int depth);
    std::optional<std::string> ReadName(JsonView json, const std::string& place);
    std::optional<Vector3> ReadVector(JsonView json, const std::string& place, std::string_view member,
                                      bool allowNumber);
    void Report(std::string_view place, std::string_view reason);

    const ResourceEntry& _file;
    std::vector<std::string>& _problems;
    TemplateSource _templates;
};
