#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/InterfaceSystem.h"

#include <optional>

/// One finger on the interface, sending pointer events to what the interface's raycast finds as the pointer system
/// does: to every enabled handler on the object under it or on its nearest ancestor that has one.
class UiFinger {
public:
    /// The object the press went to, or nullptr when nothing was hit.
    SceneObject* Press(Vector2 point) {
        _event = PointerEvent{};
        _event.position = point;
        _event.pressPosition = point;
        std::vector<UiHit> hits = InterfaceSystem::Current().Raycast(point);
        if (hits.empty())
            return nullptr;
        _event.hovered = hits.front().object;
        _event.pressCamera = hits.front().camera;
        SceneObject* object = hits.front().object.Get();
        _event.pressed = Send<IPointerDown>(object, [&](IPointerDown& handler) { handler.OnPointerDown(_event); });
        _dragTarget = Send<IPotentialDrag>(object, [&](IPotentialDrag& h) { h.OnInitializePotentialDrag(_event); });
        return _event.pressed.Get();
    }

    void MoveTo(Vector2 point) {
        _event.delta = point - _event.position;
        _event.position = point;
        SceneObject* dragged = _dragTarget.Get();
        if (!dragged)
            return;
        if (!_event.dragging && glm::length(point - _event.pressPosition) >= 10.0f) {
            _event.dragging = true;
            _event.dragged = dragged;
            Send<IBeginDrag>(dragged, [&](IBeginDrag& handler) { handler.OnBeginDrag(_event); });
        }
        if (_event.dragging)
            Send<IDrag>(dragged, [&](IDrag& handler) { handler.OnDrag(_event); });
    }

    void Release() {
        std::vector<UiHit> hits = InterfaceSystem::Current().Raycast(_event.position);
        SceneObject* under = hits.empty() ? nullptr : hits.front().object.Get();
        SceneObject* pressed = _event.pressed.Get();
        if (pressed)
            Send<IPointerUp>(pressed, [&](IPointerUp& handler) { handler.OnPointerUp(_event); });
        if (pressed && !_event.dragging && under && Send<IPointerClick>(under, [](IPointerClick&) {}) == pressed)
            Send<IPointerClick>(pressed, [&](IPointerClick& handler) { handler.OnPointerClick(_event); });
        if (_event.dragging)
            if (SceneObject* dragged = _dragTarget.Get())
                Send<IEndDrag>(dragged, [&](IEndDrag& handler) { handler.OnEndDrag(_event); });
        _event = PointerEvent{};
        _dragTarget = nullptr;
    }

    /// Press, then release at the same point.
    void Tap(Vector2 point) {
        Press(point);
        Release();
    }

private:
    /// Calls every enabled handler of kind H on the object or its nearest ancestor that has one; gives that
    /// object, or nullptr.
    template <class H, class Call>
    static SceneObject* Send(SceneObject* object, Call call) {
        for (SceneObject* at = object; at; at = at->Parent()) {
            bool found = false;
            for (const auto& component : at->Components())
                if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->IsActiveAndEnabled()) {
                    found = true;
                    call(*handler);
                }
            if (found)
                return at;
        }
        return nullptr;
    }

    PointerEvent _event;
    Ref<SceneObject> _dragTarget;
};
