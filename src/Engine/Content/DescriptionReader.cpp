/*
 * Turns the parsed JSON of a template or scene into merged object descriptions. A template starts
 * as a copy of its base and a nested child as a copy of its template; ReadObject then lays this
 * file's members on top, calling ReadChildren and ReadComponents, which recurse down the tree.
 * Field values are not converted here but kept as JSON together with the place they were written.
 * A mistake is reported and its member or element skipped, so whatever was inherited stays and
 * reading continues.
 */
#include "Engine/Content/DescriptionReader.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ResourceIndex.h"
#include "Engine/Scene/Transform.h"

#include <map>

namespace {

constexpr int MaxLayer = 31;

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

} // namespace

// The file entry and the problem list are held by reference and must outlive the reader. The entry
// must also outlive the descriptions, whose source places point to it.
DescriptionReader::DescriptionReader(const ResourceEntry& file, std::vector<std::string>& problems,
                                     TemplateSource templates)
    : _file(file), _problems(problems), _templates(std::move(templates)) {}

void DescriptionReader::Report(std::string_view place, std::string_view reason) {
    _problems.push_back(ContentError::Describe(_file.file, place, reason));
}

// Even a root that is no object gives a description, named after the file, so callers must look at
// the problem list to learn of failure.
ObjectDescription DescriptionReader::ReadTemplate(JsonView root) {
    ObjectDescription description;
    std::string name = _file.shortName;
    if (!root.IsObject()) {
        Report("", "a template is an object, found " + root.KindName());
        description.name = name;
        return description;
    }
    // Read ahead of the base, so that problems with the base are already reported under the right
    // name. A bad name is reported and the file's short name stays in use.
    if (JsonView nameJson = root["name"]; !nameJson.IsAbsent())
        if (auto read = ReadName(nameJson, name))
            name = *read;
    if (JsonView base = root["base"]; !base.IsAbsent()) {
        if (!base.IsString())
            Report(name, "\"base\" is the name of a template, found " + base.KindName());
        else if (const ObjectDescription* found = _templates(base.AsString(), SourcePlace{&_file, name, 0}))
            description = *found;
    }
    // Copying the base also copied its name; this puts the template's own back.
    description.name = name;
    ReadObject(description, root, name, 0, Role::TemplateRoot);
    return description;
}

// Root objects are read at depth 1, since depth 0 is the scene itself. A template's root is at
// depth 0 instead, and ContentReadContext counts ".." by the same measure.
std::vector<ObjectDescription> DescriptionReader::ReadScene(JsonView root) {
    std::vector<ObjectDescription> objects;
    if (!root.IsObject()) {
        Report("", "a scene is an object with \"objects\", found " + root.KindName());
        return objects;
    }
    for (size_t i = 0; i < root.Size(); ++i) {
        std::string key = root.KeyAt(i);
        if (key == "objects")
            ReadChildren(objects, root.ValueAt(i), "", 1);
        else
            Report("", "unknown member \"" + key + "\"");
    }
    return objects;
}

// Changes only the members present in json. Anything absent or badly written keeps the value
// target came with, which is how a file overrides single parts of its base.
void DescriptionReader::ReadObject(ObjectDescription& target, JsonView json, const std::string& place, int depth,
                                   Role role) {
    for (size_t i = 0; i < json.Size(); ++i) {
        std::string key = json.KeyAt(i);
        JsonView value = json.ValueAt(i);
        // The callers have already read and checked the name, since they need it to find or create
        // target.
        if (key == "name")
            continue;
        if (key == "base") {
            // A root's base was merged before this call, so here the member only needs refusing in
            // the wrong role. The same holds for "template" on a child, merged by ReadChildren.
            if (role != Role::TemplateRoot)
                Report(place, "only a template's root names a base; nest a template with \"template\"");
        } else if (key == "template") {
            if (role != Role::Child)
                Report(place, "a template's root names its base with \"base\"");
        } else if (key == "position") {
            if (auto read = ReadVector(value, place, key, false))
                target.position = read;
        } else if (key == "rotation") {
            if (auto read = ReadVector(value, place, key, false))
                target.rotation = read;
        } else if (key == "scale") {
            if (auto read = ReadVector(value, place, key, true))
                target.scale = read;
        } else if (key == "layer") {
            // IsInteger comes first, so 3.0 is refused although its value is whole. AsInt64 clamps
            // huge numbers instead of wrapping them, so they fail the upper bound too.
            if (!value.IsInteger() || value.AsInt64() < 0 || value.AsInt64() > MaxLayer)
                Report(place,
                       fmt::format("\"layer\" is a whole number from 0 to {}, found {}", MaxLayer, value.Dump()));
            else
                target.layer = int(value.AsInt64());
        } else if (key == "tag") {
            if (!value.IsString())
                Report(place, "\"tag\" is a text, found " + value.KindName());
            else
                target.tag = value.AsString();
        } else if (key == "active") {
            if (!value.IsBool())
                Report(place, "\"active\" is true or false, found " + value.KindName());
            else
                target.active = value.AsBool();
        } else if (key == "components") {
            ReadComponents(target.components, value, place, depth);
        } else if (key == "children") {
            // Children sit one level deeper than this object; components keep its depth, as their
            // paths start from the object itself.
            ReadChildren(target.children, value, place, depth + 1);
        } else {
            Report(place, "unknown member \"" + key + "\"");
        }
    }
}

// Merges an array of children into those already inherited. Each element first gets its name, then
// is matched by it, and then replaces, changes or joins the list. Elements with mistakes in name,
// template or match are skipped whole.
void DescriptionReader::ReadChildren(std::vector<ObjectDescription>& children, JsonView json,
                                     const std::string& parentPlace, int depth) {
    // Used for messages only: the same code reads a scene's "objects" and an object's "children".
    const char* member = depth == 1 && parentPlace.empty() ? "objects" : "children";
    if (!json.IsArray()) {
        Report(parentPlace, fmt::format("\"{}\" is an array, found {}", member, json.KindName()));
        return;
    }
    // Only the children that came from a base or a nested template are matched by name; this file's own are new.
    const size_t inherited = children.size();
    for (size_t i = 0; i < json.Size(); ++i) {
        JsonView element = json[i];
        if (!element.IsObject()) {
            Report(parentPlace, fmt::format("{}[{}] is not an object", member, i));
            continue;
        }
        JsonView nameJson = element["name"];
        JsonView templateJson = element["template"];
        std::optional<std::string> name;
        if (!nameJson.IsAbsent()) {
            name = ReadName(nameJson, parentPlace);
            // ReadName has reported the mistake. Going on without a name would report a second,
            // misleading one or take the template's name.
            if (!name)
                continue;
        }
        const ObjectDescription* nested = nullptr;
        if (!templateJson.IsAbsent()) {
            if (!templateJson.IsString()) {
                // Without a name the element's index stands in, so the third child of Shelf is
                // reported as "Shelf/2".
                Report(Join(parentPlace, name.value_or(std::to_string(i))),
                       "\"template\" is the name of a template, found " + templateJson.KindName());
                continue;
            }
            // The nested template's name is not known until it is found, so the place given to the
            // source falls back on the reference as written.
            std::string place = Join(parentPlace, name.value_or(templateJson.AsString()));
            nested = _templates(templateJson.AsString(), SourcePlace{&_file, place, depth});
            if (!nested)
                continue;
            // A nested template may go unnamed and then takes the name in its own description.
            if (!name)
                name = nested->name;
        }
        if (!name) {
            Report(parentPlace, fmt::format("{}[{}] has no \"name\"", member, i));
            continue;
        }
        std::string place = Join(parentPlace, *name);
        ObjectDescription* match = nullptr;
        int matches = 0;
        // The scan stops at the inherited count, so two new children of one file may share a name
        // without being merged. The counter rises only on equal names, and match keeps the first
        // of them.
        for (size_t c = 0; c < inherited; ++c)
            if (children[c].name == *name && matches++ == 0)
                match = &children[c];
        if (matches > 1) {
            Report(place, "several inherited children have this name, so it is unclear which one to change");
            continue;
        }
        if (nested) {
            // Works on a copy, because the source's description is const and may serve other
            // places. The copy also keeps ReadObject's own calls to the source from touching what
            // is being read.
            ObjectDescription child = *nested;
            child.name = *name;
            ReadObject(child, element, place, depth, Role::Child);
            // An inherited child that is given a template is replaced entirely: its earlier
            // components, children and pose are dropped, and only its position in the list
            // remains.
            if (match)
                *match = std::move(child);
            else
                children.push_back(std::move(child));
        } else if (match) {
            // Without a template the inherited child is changed in place and keeps whatever this
            // element does not mention.
            ReadObject(*match, element, place, depth, Role::Child);
        } else {
            ObjectDescription child;
            child.name = *name;
            ReadObject(child, element, place, depth, Role::Child);
            children.push_back(std::move(child));
        }
    }
}

// Lays the file's components over the inherited ones, pairing them by type and order. With two
// inherited BoxColliders, the file's first BoxCollider changes the first, its second changes the
// second, and a third is appended.
void DescriptionReader::ReadComponents(std::vector<ComponentDescription>& components, JsonView json,
                                       const std::string& place, int depth) {
    if (!json.IsArray()) {
        Report(place, "\"components\" is an array, found " + json.KindName());
        return;
    }
    // Looked up once, on the first call that gets this far, and reused for every later object.
    static const ComponentType* transform = ComponentType::Find(typeid(Transform));
    // The n-th component of a type in this file changes the n-th inherited one of that type, if there is one.
    const size_t inherited = components.size();
    std::map<const ComponentType*, size_t> seen;
    for (size_t i = 0; i < json.Size(); ++i) {
        JsonView element = json[i];
        if (!element.IsObject()) {
            Report(place, fmt::format("components[{}] is not an object", i));
            continue;
        }
        JsonView typeJson = element["type"];
        if (!typeJson.IsString()) {
            Report(place, fmt::format("components[{}] has no \"type\"", i));
            continue;
        }
        std::string typeName = typeJson.AsString();
        const ComponentType* type = ComponentType::Find(typeName);
        if (!type) {
            Report(place, "unknown component \"" + typeName + "\"");
            continue;
        }
        if (transform && type == transform) {
            Report(place, "the pose is set by the object's \"position\", \"rotation\" and \"scale\", not a component");
            continue;
        }
        // A kind of transform, such as an interface rectangle, takes the plain one's place: one to an object.
        if (transform && type->IsA(*transform)) {
            // Looks for a transform kind other than this one, among inherited components and those
            // just read. The same type is let through, so that an inherited one can be changed.
            auto other = std::find_if(components.begin(), components.end(), [&](const ComponentDescription& c) {
                return c.type != type && c.type->IsA(*transform);
            });
            if (other != components.end()) {
                Report(place, "an object has one transform, so not both " + other->type->name + " and " + typeName);
                continue;
            }
        }
        if (!type->create) {
            Report(place, "the component type " + typeName + " cannot be added: it is abstract");
            continue;
        }
        // Counted only after the checks above, so a refused element does not shift the pairing of
        // later ones. The count starts at 0 for a type not seen before.
        size_t nth = seen[type]++;
        ComponentDescription* match = nullptr;
        // k numbers the inherited components of this type and rises only on a type match; nth = 1
        // therefore stops at the second one.
        for (size_t c = 0, k = 0; c < inherited && !match; ++c)
            if (components[c].type == type && k++ == nth)
                match = &components[c];
        if (!match) {
            // The pointer into the vector holds until the next push_back, which comes only after
            // ReadComponent has finished with it.
            components.push_back(ComponentDescription{type});
            match = &components.back();
        }
        ReadComponent(*match, element, place, depth);
    }
}

// Checks field names against the type but not the values, which are stored as views into the
// parsed document. That document must therefore live as long as the descriptions.
void DescriptionReader::ReadComponent(ComponentDescription& target, JsonView json, const std::string& place,
                                      int depth) {
    const std::string where = place + ", " + target.type->name;
    const FieldList& fields = target.type->Fields();
    for (size_t i = 0; i < json.Size(); ++i) {
        std::string key = json.KeyAt(i);
        JsonView value = json.ValueAt(i);
        if (key == "type")
            continue;
        if (key == "enabled") {
            if (!value.IsBool())
                Report(where, "\"enabled\" is true or false, found " + value.KindName());
            else
                target.enabled = value.AsBool();
            continue;
        }
        auto field =
            std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& info) { return info.name == key; });
        // A hidden field is reported exactly like one that does not exist, and UnknownField leaves
        // it out of its list.
        if (field == fields.end() || HasUse(field->use, FieldUse::Hidden)) {
            Report(where, UnknownField(key, target.type->name, fields));
            continue;
        }
        // Records this file and depth with the value, so a path in it is followed from where it
        // was written, even when the component was inherited from another file.
        WrittenValue written{value, SourcePlace{&_file, place, depth}};
        auto existing = std::find_if(target.fields.begin(), target.fields.end(),
                                     [&](const FieldDescription& description) { return description.name == key; });
        // Objects are layered: a base's {"a": 1} followed by {"b": 2} keeps both, base first. Any
        // other pairing replaces all earlier values, so a number after those two leaves just the
        // number. The list always has an entry, which back() relies on.
        if (existing == target.fields.end())
            target.fields.push_back(FieldDescription{key, {written}});
        else if (value.IsObject() && existing->values.back().json.IsObject())
            existing->values.push_back(written);
        else
            existing->values = {written};
    }
}

std::string DescriptionReader::UnknownField(std::string_view key, std::string_view typeName, const FieldList& fields) {
    std::string known;
    for (const FieldInfo& info : fields)
        if (!HasUse(info.use, FieldUse::Hidden))
            known += (known.empty() ? "" : ", ") + info.name;
    return fmt::format("unknown field \"{}\" ({} {})", key, typeName,
                       known.empty() ? std::string("has no fields set from content") : "has " + known);
}

// Keeps names usable in references: FollowPath splits at '/' and treats "." and ".." as steps, and
// Resolve cuts at '#'.
std::optional<std::string> DescriptionReader::ReadName(JsonView json, const std::string& place) {
    if (!json.IsString()) {
        Report(place, "\"name\" is a text, found " + json.KindName());
        return std::nullopt;
    }
    std::string name = json.AsString();
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/#") != std::string::npos) {
        Report(place,
               "the name \"" + name + "\" cannot be used in paths: it is empty, \".\", \"..\" or has '/' or '#'");
        return std::nullopt;
    }
    return name;
}

// Accepts exactly three JSON numbers, or a single one where allowNumber is set, as it is for
// "scale". Numbers written as texts are refused. An empty result means the mistake is already
// reported.
std::optional<Vector3> DescriptionReader::ReadVector(JsonView json, const std::string& place, std::string_view member,
                                                     bool allowNumber) {
    if (allowNumber && json.IsNumber())
        return Vector3(float(json.AsDouble()));
    if (json.IsArray() && json.Size() == 3 && json[0].IsNumber() && json[1].IsNumber() && json[2].IsNumber())
        return Vector3(float(json[0].AsDouble()), float(json[1].AsDouble()), float(json[2].AsDouble()));
    Report(place, fmt::format("\"{}\" is an array of 3 numbers{}, found {}", member,
                              allowNumber ? " or one number" : "", json.Dump()));
    return std::nullopt;
}
