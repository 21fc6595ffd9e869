/*
 * Gives game code a component that owns a runtime copy of a controller's graph and forwards calls
 * to it. Parameter and state calls reach that runtime through Bound, which builds or rebuilds it
 * on demand, so changing the controller only marks work for later. Parameter calls write straight
 * into the runtime, while state changes wait as a request on a layer until the next step. While
 * enabled, the animator is registered with the stepper; Update scales the time it is handed and
 * steps the runtime, with rebinding held off until that step returns.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatorRuntime.h"
#include "Engine/Animation/AnimatorStepper.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

REGISTER_COMPONENT(Animator, Component);

namespace {

using ParameterValue = AnimatorGraph::ParameterValue;

std::string_view TypeLabel(ParameterType type) {
    switch (type) {
    case ParameterType::Float:
        return "float";
    case ParameterType::Int:
        return "int";
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Trigger:
        return "trigger";
    }
    return "parameter";
}

} // namespace

// Animator -------------------------------------------------------------------------------------------------------

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("_controller", &Animator::_controller);
    fields.Add("_speed", &Animator::_speed);
    fields.Add("_unscaledTime", &Animator::_unscaledTime);
}

// Defined here because the unique_ptr needs the complete AnimatorRuntime to destroy it, and the
// header only forward declares that struct.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    AnimatorStepper::Require().Add(*this);
}

void Animator::OnDisable() {
    // Unlike OnEnable, this accepts that there is no stepper. The runtime is left alone, so
    // playing can go on from the same state after enabling again.
    if (AnimatorStepper* stepper = AnimatorStepper::Current())
        stepper->Remove(*this);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    _controller = controller;
    // Set even when the same controller is passed again, so that call restarts the animator as
    // Rebind does.
    _bindWanted = true;
}

void Animator::Rebind() {
    _bindWanted = true;
}

// Returns the runtime, first building a fresh one if none exists, a bind was asked for, or the
// controller set is no longer the one it was bound to. During a step it hands back the current
// runtime unchanged: replacing it then would destroy the object whose Step is still running, for
// example when a behaviour calls SetController and then Play. The wish stays in _bindWanted and is
// met by the first call after the step.
AnimatorRuntime* Animator::Bound() const {
    bool stale = !_runtime || !(_runtime->controller == _controller);
    if ((_bindWanted || stale) && !_updating) {
        _bindWanted = false;
        auto self = const_cast<Animator*>(this);
        _runtime = std::make_unique<AnimatorRuntime>(*self);
        _runtime->Bind(_controller.Get());
    }
    return _runtime.get();
}

void Animator::Update(float seconds) {
    // Called before _updating is set, since a pending rebind can only happen while the flag is
    // clear.
    AnimatorRuntime* runtime = Bound();
    if (!runtime || !runtime->controller)
        return;
    _updating = true;
    // With a speed of 0.5, a frame of 0.02 seconds hands the runtime 0.01.
    runtime->Step(seconds * _speed);
    _updating = false;
}

// Reads _runtime directly instead of through Bound, so it never binds: before the first use the
// list is empty, and after SetController it still gives the old copies until another call binds.
// The runtime owns the behaviours, so the pointers must not be kept across a rebind.
std::vector<StateBehaviour*> Animator::Behaviours() const {
    std::vector<StateBehaviour*> all;
    if (!_runtime)
        return all;
    for (AnimatorGraph::Layer& layer : _runtime->layers) {
        for (AnimatorGraph::State& state : layer.states)
            for (auto& behaviour : state.behaviours)
                all.push_back(behaviour.get());
        for (AnimatorGraph::Machine& machine : layer.machines)
            for (auto& behaviour : machine.behaviours)
                all.push_back(behaviour.get());
    }
    return all;
}

// Parameters -------------------------------------------------------------------------------------------------------

namespace {

// Looks a parameter up by hash and checks its type, so a setter cannot write a value that the
// parameter's type does not use. The name serves only the warning: the hash overloads pass none,
// and a miss on hash 42 is shown as #42, while a lookup by text shows the quoted name.
ParameterValue* Typed(AnimatorRuntime* runtime, const Animator& animator, int hash, std::string_view name,
                      ParameterType type) {
    ParameterValue* parameter = runtime ? runtime->FindParameter(hash) : nullptr;
    if (!parameter || parameter->type != type) {
        std::string label = name.empty() ? fmt::format("#{}", hash) : fmt::format("\"{}\"", name);
        Log::Warning("the animator on {} has no {} parameter {}", animator.Owner().Path(), TypeLabel(type), label);
        return nullptr;
    }
    return parameter;
}

} // namespace

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Float))
        parameter->floatValue = value;
}
void Animator::SetFloat(int hash, float value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Float))
        parameter->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Float);
    return parameter ? parameter->floatValue : 0.0f;
}
float Animator::GetFloat(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Float);
    return parameter ? parameter->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Int))
        parameter->intValue = value;
}
void Animator::SetInteger(int hash, int value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Int))
        parameter->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Int);
    return parameter ? parameter->intValue : 0;
}
int Animator::GetInteger(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Int);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Bool))
        parameter->boolValue = value;
}
void Animator::SetBool(int hash, bool value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Bool))
        parameter->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Bool);
    return parameter && parameter->boolValue;
}
bool Animator::GetBool(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Bool);
    return parameter && parameter->boolValue;
}

// A trigger shares boolValue with bool parameters; the type check in Typed keeps SetBool from
// touching it. Setting it twice before it is used counts once.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Trigger))
        parameter->boolValue = true;
}
void Animator::SetTrigger(int hash) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Trigger))
        parameter->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Trigger))
        parameter->boolValue = false;
}
void Animator::ResetTrigger(int hash) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Trigger))
        parameter->boolValue = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Trigger);
    return parameter && parameter->boolValue;
}
bool Animator::IsTriggerSet(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Trigger);
    return parameter && parameter->boolValue;
}

// Ignores the type, so true does not mean that, say, SetFloat will accept the name.
bool Animator::HasParameter(std::string_view name) const {
    AnimatorRuntime* runtime = Bound();
    return runtime && runtime->FindParameter(AnimatorHash(name));
}

// States ---------------------------------------------------------------------------------------------------------

void Animator::Request(int layer, int stateHash, std::string_view label, float normalizedTime, float fade) {
    AnimatorRuntime* runtime = Bound();
    auto found = runtime ? runtime->FindState(layer, stateHash) : std::nullopt;
    if (!found) {
        std::string shown = label.empty() ? fmt::format("#{}", stateHash) : fmt::format("\"{}\"", label);
        Log::Warning("the animator on {} has no state {} in {}", Owner().Path(), shown,
                     layer < 0 ? std::string("any layer") : fmt::format("layer {}", layer));
        return;
    }
    // The layer comes from the lookup, which matters when the caller passed -1. A layer keeps one
    // request, so a second Play or CrossFade on it before the next step replaces the first.
    runtime->layers[found->first].request = AnimatorGraph::PlayRequest{found->second, normalizedTime, fade};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Request(layer, AnimatorHash(state), state, normalizedTime, 0.0f);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Request(layer, stateHash, {}, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    // A negative fade becomes 0, which makes the same request as Play.
    Request(layer, AnimatorHash(state), state, normalizedTime, std::max(0.0f, seconds));
}

void Animator::CrossFade(int stateHash, float seconds, int layer, float normalizedTime) {
    Request(layer, stateHash, {}, normalizedTime, std::max(0.0f, seconds));
}

// Uses the same lookup as Request, so it tells beforehand whether Play with these arguments would
// find the state, without Request's warning.
bool Animator::HasState(int layer, int stateHash) const {
    AnimatorRuntime* runtime = Bound();
    return runtime && runtime->FindState(layer, stateHash).has_value();
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || layer < 0 || size_t(layer) >= runtime->layers.size())
        return {};
    const AnimatorGraph::Layer& played = runtime->layers[layer];
    return runtime->Info(played, layer, played.current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || layer < 0 || size_t(layer) >= runtime->layers.size() || !runtime->layers[layer].fading)
        return {};
    const AnimatorGraph::Layer& played = runtime->layers[layer];
    return runtime->Info(played, layer, played.next);
}

bool Animator::IsInTransition(int layer) const {
    AnimatorRuntime* runtime = Bound();
    return runtime && layer >= 0 && size_t(layer) < runtime->layers.size() && runtime->layers[layer].fading;
}

int Animator::LayerCount() const {
    AnimatorRuntime* runtime = Bound();
    return runtime ? int(runtime->layers.size()) : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    AnimatorRuntime* runtime = Bound();
    if (runtime)
        for (size_t i = 0; i < runtime->layers.size(); ++i)
            if (runtime->layers[i].name == name)
                return int(i);
    return -1;
}

float Animator::LayerWeight(int layer) const {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || layer < 0 || size_t(layer) >= runtime->layers.size())
        return 0.0f;
    // The first layer has nothing below it to blend with, so it reports full weight whatever value
    // is stored.
    return layer == 0 ? 1.0f : runtime->layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorRuntime* runtime = Bound();
    // Layer 0 and unknown layers are ignored without a warning. A weight of 1.5 is stored as 1.
    // The value lives in the runtime, so a rebind brings back the controller's weight.
    if (runtime && layer > 0 && size_t(layer) < runtime->layers.size())
        runtime->layers[layer].weight = Clamp01(weight);
}
