/*
 * Finds which components answer a kind of pointer event and calls them. One switch maps each kind
 * to its handler interface and serves both the question whether a component has a handler and the
 * call itself. The pointer dispatch delivers through the detail function, while other code uses
 * SendPointerEvent, which also ends the drag of the record's press when it sends an end drag.
 */
#include "Engine/Input/PointerEvent.h"

#include "Engine/Input/Controls.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

namespace {

/// Calls the handler of that kind if component has one; gives whether it had.
bool Call(Component& component, PointerEventKind kind, PointerEvent& event, bool call) {
    // The interface is deduced from the method pointer. The dynamic_cast crosses from Component to
    // an interface unrelated to it, and gives null when the component does not implement it.
    auto run = [&]<class I>(void (I::*method)(PointerEvent&), const char* hook) {
        I* handler = dynamic_cast<I*>(&component);
        if (handler && call)
            World::Guard(component, hook, [&] { (handler->*method)(event); });
        return handler != nullptr;
    };
    switch (kind) {
    case PointerEventKind::Down:
        return run(&IPointerDown::OnPointerDown, "pointer down");
    case PointerEventKind::Up:
        return run(&IPointerUp::OnPointerUp, "pointer up");
    case PointerEventKind::Click:
        return run(&IPointerClick::OnPointerClick, "pointer click");
    case PointerEventKind::Enter:
        return run(&IPointerEnter::OnPointerEnter, "pointer enter");
    case PointerEventKind::Exit:
        return run(&IPointerExit::OnPointerExit, "pointer exit");
    case PointerEventKind::PotentialDrag:
        return run(&IPotentialDrag::OnInitializePotentialDrag, "potential drag");
    case PointerEventKind::BeginDrag:
        return run(&IBeginDrag::OnBeginDrag, "begin drag");
    case PointerEventKind::Drag:
        return run(&IDrag::OnDrag, "drag");
    case PointerEventKind::EndDrag:
        return run(&IEndDrag::OnEndDrag, "end drag");
    }
    return false;
}

bool HasHandler(const SceneObject& object, PointerEventKind kind) {
    PointerEvent unused;
    for (auto& component : object.Components())
        if (component->IsActiveAndEnabled() && Call(*component, kind, unused, false))
            return true;
    return false;
}

} // namespace

bool detail::DeliverPointerEvent(SceneObject& object, PointerEventKind kind, PointerEvent& event) {
    // Handlers are collected before any is called, since one may add, remove or destroy
    // components. Each is then checked again, so one that an earlier handler disabled is skipped.
    std::vector<Ref<Component>> handlers;
    PointerEvent unused;
    for (auto& component : object.Components())
        if (component->IsActiveAndEnabled() && Call(*component, kind, unused, false))
            handlers.emplace_back(component.get());
    if (handlers.empty())
        return false;
    // Cleared for each delivery that has handlers. The flag does not stop the loop, so later
    // handlers are called even after one sets it.
    event.used = false;
    for (const Ref<Component>& ref : handlers)
        if (Component* component = ref.Get(); component && component->IsActiveAndEnabled())
            Call(*component, kind, event, true);
    return true;
}

bool SendPointerEvent(SceneObject& object, PointerEventKind kind, PointerEvent& event) {
    bool taken = detail::DeliverPointerEvent(object, kind, event);
    // Done whether or not a handler took the event, and after the handlers have run.
    if (kind == PointerEventKind::EndDrag)
        if (Controls* controls = Controls::Find())
            controls->Pointers().EndedByCode(event);
    return taken;
}

SceneObject* FindPointerTarget(SceneObject* object, PointerEventKind kind) {
    for (; object; object = object->Parent())
        if (HasHandler(*object, kind))
            return object;
    return nullptr;
}
