/*
 * Routes the game's static Java calls to C++ bodies, found in a table by class name and then
 * method name. The constructor fills the table with the application host's methods and the
 * vibration method, and AddMethod can extend it. CallStatic records the call, looks it up, checks
 * the kinds of its arguments and only then runs the body. JavaClass is a thin handle that goes
 * through the current world's bridge.
 */
#include "Platform/Java/JavaBridge.h"

#include <fmt/format.h>

namespace {

std::string_view KindName(JavaKind kind) {
    switch (kind) {
    case JavaKind::Boolean:
        return "boolean";
    case JavaKind::Int:
        return "int";
    case JavaKind::Long:
        return "long";
    case JavaKind::String:
        return "String";
    case JavaKind::Proxy:
        return "Object";
    }
    return "?";
}

std::string Signature(const std::vector<JavaKind>& kinds) {
    std::vector<std::string_view> names;
    for (JavaKind kind : kinds)
        names.push_back(KindName(kind));
    return fmt::format("({})", fmt::join(names, ", "));
}

// Describes the arguments actually passed, for the error message; an empty value shows as void.
std::string Signature(std::span<const JavaValue> args) {
    std::vector<std::string_view> names;
    for (const JavaValue& arg : args) {
        std::optional<JavaKind> kind = KindOf(arg);
        names.push_back(kind ? KindName(*kind) : "void");
    }
    return fmt::format("({})", fmt::join(names, ", "));
}

// Kinds must be equal, with no widening: a C++ int given for playVibration's first parameter is an
// Int where a Long is declared, so the call is refused. An empty value has no kind and matches no
// parameter.
bool Matches(const std::vector<JavaKind>& parameters, std::span<const JavaValue> args) {
    if (parameters.size() != args.size())
        return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (KindOf(args[i]) != parameters[i])
            return false;
    return true;
}

} // namespace

std::string JavaCall::Text() const {
    std::vector<std::string> texts;
    for (const JavaValue& arg : args)
        texts.push_back(ToText(arg));
    return fmt::format("{}.{}({})", className, method, fmt::join(texts, ", "));
}

JavaBridge::JavaBridge() {
    // The body keeps this bridge's address, which stays right because the bridge can be neither
    // copied nor moved.
    AddMethod(JavaAppHost::ClassName, "run", {}, [this](std::span<const JavaValue>) {
        _appHost.Run();
        return JavaValue();
    });
    AddMethod(JavaAppHost::ClassName, "addAppLifecycleListener", {JavaKind::Proxy, JavaKind::Boolean, JavaKind::Int},
              [this](std::span<const JavaValue> args) {
                  // CallStatic has already checked the kinds, so these gets cannot throw as long
                  // as they follow the declared list in order. A null listener still has the kind
                  // Proxy and passes that check; the host refuses it.
                  _appHost.AddLifecycleListener(std::get<Ref<JavaProxy>>(args[0]), std::get<bool>(args[1]),
                                                std::get<std::int32_t>(args[2]));
                  return JavaValue();
              });
    // Duration, amplitude and whether the motor may run weakly; the desktop has no motor, so the record is all.
    AddMethod(VibrationClass, "playVibration", {JavaKind::Long, JavaKind::Int, JavaKind::Boolean},
              [](std::span<const JavaValue>) { return JavaValue(); });
}

JavaBridge& JavaBridge::Install(World& world) {
    auto bridge = std::make_unique<JavaBridge>();
    // The pointer is given away on the next line, so the reference is taken first.
    JavaBridge& installed = *bridge;
    world.AddSystem(std::move(bridge));
    return installed;
}

JavaBridge& JavaBridge::Current() {
    JavaBridge* bridge = World::Exists() ? World::Current().GetSystem<JavaBridge>() : nullptr;
    if (!bridge)
        throw std::logic_error("the Java bridge was not installed in this world");
    return *bridge;
}

bool JavaBridge::HasClass(std::string_view className) const {
    return _classes.find(className) != _classes.end();
}

JavaValue JavaBridge::CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> args) {
    // Makes room first, so the record never exceeds RecordLength: the 257th call pushes out the
    // first.
    if (_calls.size() == RecordLength)
        _calls.pop_front();
    // Recorded before the lookup, so a call that throws below is in the record too. The arguments
    // are copied, not moved, because the check and the body still need them.
    _calls.push_back({std::string(className), std::string(method), args});

    auto found = _classes.find(className);
    if (found == _classes.end())
        throw JavaError(fmt::format("no Java class {}", className));
    auto entry = found->second.find(method);
    if (entry == found->second.end())
        throw JavaError(fmt::format("no static method {}.{}", className, method));
    // The body may replace the table's entry, so it runs from a copy.
    Method called = entry->second;
    if (!Matches(called.parameters, args))
        throw JavaError(
            fmt::format("{}.{} takes {}, not {}", className, method, Signature(called.parameters), Signature(args)));
    return called.body(args);
}

void JavaBridge::AddMethod(std::string_view className, std::string_view method, std::vector<JavaKind> parameters,
                           Body body) {
    // A class holds one entry for each method name, so adding the same name with other parameters
    // replaces the method and does not overload it.
    _classes[std::string(className)][std::string(method)] = Method{std::move(parameters), std::move(body)};
}

// The host ignores a second quit, so this does nothing when the application has already reported
// the closing.
void JavaBridge::OnQuit() {
    _appHost.OnQuit();
}

// Checks the class once and keeps only its name. Each later call looks up the current bridge and
// the class again.
JavaClass JavaClass::Find(std::string_view className) {
    if (!JavaBridge::Current().HasClass(className))
        throw JavaError(fmt::format("no Java class {}", className));
    return JavaClass(std::string(className));
}
