/*
 * Keeps the registry of state behaviour classes and uses it to make, clone, read and write
 * behaviours. Registration stores each type under its content name and its C++ type. Reading looks
 * a class up by name, makes an instance and fills its fields, while cloning starts from an
 * existing instance's type. Field lists are built on first use and kept.
 */
#include "Engine/Animation/StateBehaviour.h"

#include <map>
#include <unordered_map>

namespace {

// The name map owns the types and the type map only points into it. Holding them by unique_ptr
// keeps their addresses fixed as the maps grow, which matters because behaviours and callers keep
// pointers to them.
struct Registry {
    std::map<std::string, std::unique_ptr<StateBehaviourType>, std::less<>> byName;
    std::unordered_map<std::type_index, const StateBehaviourType*> byType;
};

Registry& TheRegistry() {
    // Built on the first call, so registrations that run during static initialisation in other
    // source files find it ready whatever their order.
    static Registry registry;
    return registry;
}

} // namespace

StateBehaviour::~StateBehaviour() = default;

// Instances from Make already carry their type. One constructed directly is looked up by its
// dynamic class on the first call, then remembered; an unregistered class throws std::logic_error.
const StateBehaviourType& StateBehaviour::Type() const {
    if (!_type) {
        const StateBehaviourType* found = StateBehaviourType::Find(typeid(*this));
        if (!found)
            throw std::logic_error("the state behaviour " + TypeName(typeid(*this)) + " is not registered");
        const_cast<StateBehaviour*>(this)->_type = found;
    }
    return *_type;
}

std::unique_ptr<StateBehaviour> StateBehaviour::Instantiate(CloneContext& context) const {
    const StateBehaviourType& type = Type();
    std::unique_ptr<StateBehaviour> copy = type.Make();
    // Make gives null for a type without a factory, such as an abstract class.
    if (!copy)
        throw std::logic_error("the state behaviour " + type.name + " cannot be made");
    // FieldSelf is given a non-const pointer, hence the cast; the source is the side copied from.
    CopyFields(type.Fields(), FieldSelf(copy.get()), FieldSelf(const_cast<StateBehaviour*>(this)), context);
    return copy;
}

const StateBehaviourType& StateBehaviourType::Add(StateBehaviourType type) {
    auto& registry = TheRegistry();
    auto stored = std::make_unique<StateBehaviourType>(std::move(type));
    const StateBehaviourType& result = *stored;
    // The type map entry goes in first, while stored still owns the object; result stays valid
    // after the move because only ownership changes hands.
    registry.byType[result.type] = &result;
    registry.byName[result.name] = std::move(stored);
    return result;
}

const StateBehaviourType* StateBehaviourType::Find(std::string_view name) {
    auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

const StateBehaviourType* StateBehaviourType::Find(std::type_index type) {
    auto& byType = TheRegistry().byType;
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const StateBehaviourType* StateBehaviourType::Base() const {
    // typeid(void) marks a class that derives directly from StateBehaviour, so the walk up the
    // bases ends here.
    return base == typeid(void) ? nullptr : Find(base);
}

// Copies the base's list and then lets this class add its own, so a class two levels down gets
// grandparent, parent and own fields in that order. Doing this on first use lets a base register
// after its derived class, as long as both are in before the first call.
const FieldList& StateBehaviourType::Fields() const {
    if (!_fields) {
        FieldList fields;
        if (const StateBehaviourType* parent = Base())
            fields = parent->Fields();
        describe(fields);
        _fields = std::move(fields);
    }
    return *_fields;
}

std::unique_ptr<StateBehaviour> StateBehaviourType::Make() const {
    if (!create)
        return nullptr;
    std::unique_ptr<StateBehaviour> made = create();
    // Set here so that Type() needs no lookup for instances made this way.
    made->_type = this;
    return made;
}

// Fills a fresh instance and assigns it to value only at the end, so a failed read leaves value as
// it was.
bool FieldCodec<std::shared_ptr<StateBehaviour>>::Read(std::shared_ptr<StateBehaviour>& value, JsonView json,
                                                       ReadContext& context) {
    if (!detail::ExpectObject(json, context))
        return false;
    JsonView typeName = json["type"];
    if (!typeName.IsString()) {
        context.Fail("a state behaviour names its class in \"type\"");
        return false;
    }
    const StateBehaviourType* type = StateBehaviourType::Find(typeName.AsString());
    if (!type || !type->create) {
        context.Fail("\"" + typeName.AsString() + "\" is not a state behaviour that can be made");
        return false;
    }
    std::shared_ptr<StateBehaviour> made = type->Make();
    const FieldList& fields = type->Fields();
    for (size_t i = 0; i < json.Size(); ++i) {
        std::string key = json.KeyAt(i);
        // Already used above to choose the class, so it is not looked up as a field.
        if (key == "type")
            continue;
        const FieldInfo* field = nullptr;
        // Runs through the whole list without stopping, so if a derived class repeats a base's
        // field name, the later, derived entry is used. Hidden fields don't match and count as
        // unknown.
        for (const FieldInfo& candidate : fields)
            if (candidate.name == key && !HasUse(candidate.use, FieldUse::Hidden))
                field = &candidate;
        if (!field) {
            if (context.unknownMembersFail) {
                context.Fail("unknown field \"" + key + "\" of " + type->name);
                return false;
            }
            continue;
        }
        // The key is on the context's path only while its value is read; Pop comes before the
        // failure check so that both outcomes leave the path balanced.
        context.Push(key);
        bool ok = field->access->Read(FieldSelf(made.get()), json.ValueAt(i), context);
        context.Pop();
        if (!ok || context.Failed())
            return false;
    }
    value = std::move(made);
    return true;
}

void FieldCodec<std::shared_ptr<StateBehaviour>>::Write(const std::shared_ptr<StateBehaviour>& value, JsonOut out,
                                                        WriteContext& context) {
    if (!value) {
        out.SetNull();
        return;
    }
    const StateBehaviourType& type = value->Type();
    out.MakeObject();
    out.Member("type").SetString(type.name);
    for (const FieldInfo& field : type.Fields())
        if (HasUse(field.use, FieldUse::Designer))
            field.access->Write(FieldSelf(value.get()), out.Member(field.name), context);
}

void FieldCodec<std::shared_ptr<StateBehaviour>>::Copy(std::shared_ptr<StateBehaviour>& target,
                                                       const std::shared_ptr<StateBehaviour>& source,
                                                       CloneContext& context) {
    // Makes a separate instance instead of sharing the pointer, so the copy's state is its own;
    // null stays null.
    target = source ? std::shared_ptr<StateBehaviour>(source->Instantiate(context)) : nullptr;
}
