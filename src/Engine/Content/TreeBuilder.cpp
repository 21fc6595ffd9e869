/*
 * Builds object trees in two passes that share a queue. Build creates objects and bare components
 * recursively and queues each component with its description; ReadFields then fills the queued
 * components. Call ReadFields after the last Build, so that references can find objects built
 * later. DestroyAll removes the roots and empties the queue.
 */
#include "Engine/Content/TreeBuilder.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/ContentReadContext.h"
#include "Engine/Content/ResourceIndex.h"
#include "Engine/Scene/World.h"

TreeBuilder::TreeBuilder(ResourceCache& cache, std::vector<std::string>& problems, RootMaker makeRoot)
    : _cache(cache), _problems(problems), _makeRoot(std::move(makeRoot)) {}

SceneObject& TreeBuilder::Build(const ObjectDescription& description, SceneObject* parent) {
    SceneObject& object =
        parent ? SceneObject::Create(description.name, &parent->GetTransform()) : _makeRoot(description.name);
    // Only objects without a parent are recorded; one built under a given parent is not destroyed
    // by DestroyAll through this list.
    if (!parent)
        _roots.emplace_back(&object);
    Transform& transform = object.GetTransform();
    // A property the description leaves out keeps the value the object was created with.
    if (description.position)
        transform.SetLocalPosition(*description.position);
    if (description.rotation)
        transform.SetLocalEulerAngles(*description.rotation);
    if (description.scale)
        transform.SetLocalScale(*description.scale);
    if (description.layer)
        object.SetLayer(*description.layer);
    if (description.tag)
        object.SetTag(*description.tag);
    for (const ComponentDescription& component : description.components) {
        Component& added = object.AddComponent(*component.type);
        if (component.enabled)
            added.SetEnabled(*component.enabled);
        // The queue keeps a plain pointer into the description, which must stay alive and unmoved
        // until ReadFields has run.
        _pending.push_back({&added, &component});
    }
    for (const ObjectDescription& child : description.children)
        Build(child, &object);
    // Applied last, when the components and the whole subtree exist.
    if (description.active)
        object.SetActive(*description.active);
    return object;
}

void TreeBuilder::ReadFields() {
    // Reading may build other templates, which adds no entries here, so the list is stable.
    for (const Pending& pending : _pending) {
        // The reference gives null if the component was destroyed after it was queued.
        Component* component = pending.component.Get();
        if (!component)
            continue;
        const FieldList& fields = component->Type().Fields();
        for (const FieldDescription& field : pending.description->fields) {
            auto info = std::find_if(fields.begin(), fields.end(),
                                     [&](const FieldInfo& candidate) { return candidate.name == field.name; });
            // Values are read in their listed order into the same field, so with a plain reader
            // such as ReadBool the last one that is not null stands.
            for (const WrittenValue& value : field.values) {
                // A context keeps only its first failure, so each value gets a fresh one; a
                // mistake is then reported with its own origin and does not stop the remaining
                // values.
                ContentReadContext context(_cache, _problems, &component->Owner(), value.origin.depth, &_roots);
                context.Push(field.name);
                info->access->Read(static_cast<Object*>(component), value.json, context);
                if (context.Failed())
                    _problems.push_back(ContentError::Describe(
                        value.origin.file->file, value.origin.place + ", " + component->Type().name, context.Error()));
            }
        }
    }
}

void TreeBuilder::DestroyAll() {
    for (const Ref<SceneObject>& root : _roots)
        if (SceneObject* object = root.Get())
            World::Current().DestroyImmediate(*object);
    _roots.clear();
    _pending.clear();
}
