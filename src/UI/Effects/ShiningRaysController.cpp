/*
 * Two routines, started on enable and stopped on disable, move the picture frame by frame on
 * unscaled time, so slowing or pausing the game clock does not slow them. One turns the rays a
 * little each frame, while the other gives both spots one shared scale that glides between random
 * targets. The sibling order of the rays is applied on enable from _raysOnTop, and a later call to
 * either move method holds until the next enable.
 */
#include "UI/Effects/ShiningRaysController.h"

#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <algorithm>

REGISTER_COMPONENT(ShiningRaysController, Component);

void ShiningRaysController::Describe(Fields<ShiningRaysController>& fields) {
    fields.Add("_raysImage", &ShiningRaysController::_raysImage);
    fields.Add("_backgroundSpot", &ShiningRaysController::_backgroundSpot);
    fields.Add("_foregroundSpot", &ShiningRaysController::_foregroundSpot);
    fields.Add("_spotMinScale", &ShiningRaysController::_spotMinScale);
    fields.Add("_spotMaxScale", &ShiningRaysController::_spotMaxScale);
    fields.Add("_raysRotationSpeed", &ShiningRaysController::_raysRotationSpeed);
    fields.Add("_raysOnTop", &ShiningRaysController::_raysOnTop);
}

void ShiningRaysController::OnEnable() {
    _rotation = StartRoutine(Rotate());
    // Flickering needs both spots, while the rays turn with or without them.
    if (_backgroundSpot && _foregroundSpot)
        _flicker = StartRoutine(Flicker());
    if (_raysOnTop)
        MoveRaysOnTop();
    else
        MoveRaysOnBack();
}

void ShiningRaysController::OnDisable() {
    StopRoutine(_rotation);
    StopRoutine(_flicker);
}

void ShiningRaysController::MoveRaysOnTop() {
    if (_raysImage)
        _raysImage->GetTransform().SetAsLastSibling();
}

void ShiningRaysController::MoveRaysOnBack() {
    if (_raysImage)
        _raysImage->GetTransform().SetAsFirstSibling();
}

Routine ShiningRaysController::Rotate() {
    while (true) {
        if (_raysImage) {
            Transform& rays = _raysImage->GetTransform();
            // The step is speed times frame time, so 30 degrees per second over a 0.02 s frame
            // adds 0.6 degrees. It is added to the current rotation, so a new speed takes effect
            // without a jump.
            rays.SetLocalRotation(rays.LocalRotation() *
                                  Euler(Vector3(0, 0, _raysRotationSpeed * Time::UnscaledDelta())));
        }
        co_await NextFrame();
    }
}

Routine ShiningRaysController::Flicker() {
    Random& random = Random::Shared();
    while (_backgroundSpot && _foregroundSpot) {
        // Each leg starts from the scale reached by the last one, so the legs join smoothly. The
        // foreground spot takes over the background spot's scale on the first step.
        const float start = _backgroundSpot->GetTransform().LocalScale().x;
        const float end = random.Range(_spotMinScale, _spotMaxScale);
        const float duration = random.Range(MinFlickerTime, MaxFlickerTime);
        float elapsed = 0;
        while (true) {
            // With start 1, end 1.04 and duration 0.2, the scale 0.05 s in is 1 + 0.25 * 0.04 =
            // 1.01. The cap at 1 keeps a long frame from overshooting end.
            const float scale = start + std::min(elapsed / duration, 1.0f) * (end - start);
            _backgroundSpot->GetTransform().SetLocalScale(Vector3(scale));
            _foregroundSpot->GetTransform().SetLocalScale(Vector3(scale));
            // Tested after the scales are set, so end itself is applied before the next leg is
            // drawn.
            if (elapsed >= duration)
                break;
            co_await NextFrame();
            elapsed += Time::UnscaledDelta();
            // Either spot may be destroyed during the wait, so both are checked again before the
            // next step touches them.
            if (!_backgroundSpot || !_foregroundSpot)
                co_return;
        }
    }
}
