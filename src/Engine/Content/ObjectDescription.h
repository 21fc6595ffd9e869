#pragma once

#include "Engine/Content/Json.h"
#include "Engine/Math/Vector.h"

#include <optional>
#include <string>
#include <vector>

class ComponentType;
struct ResourceEntry;

/// Where a part of a description was written: the file, the object's path in that file, and how deep that object
/// lies below the top of the file (0 for a template's root, 1 for a scene's root objects). Paths starting with "/"
/// lead back to that top, so a value keeps its meaning when its template is a base or nested in another.
struct SourcePlace {
    const ResourceEntry* file = nullptr;
    std::string place;
    int depth = 0;
};

/// One written value of a field. Views stay valid while the resource cache keeps the parsed file.
struct WrittenValue {
    JsonView json;
    SourcePlace origin;
};

/// The values a field is given, base first. They are read in turn, so nested records merge member by member;
/// any other value replaces the ones before it, which are then dropped.
struct FieldDescription {
    std::string name;
    std::vector<WrittenValue> values;
};

struct ComponentDescription {
    const ComponentType* type = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldDescription> fields;
};

/// An object as content describes it, with its base and nested templates already merged in.
struct ObjectDescription {
    std::string name;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation; ///< Euler degrees
    std::optional<Vector3> scale;
    std::optional<int> layer;
    std::optional<std::string> tag;
    std::optional<bool> active;
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
};
