/*
 * Turns the shared environment's fog off just before its camera draws and puts the former value
 * back right after. Both steps hang on the events of the camera found on the same object, from
 * enabling to disabling.
 */
#include "UI/Effects/CameraFogModule.h"

#include "Engine/Rendering/Environment.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(CameraFogModule, Component);

void CameraFogModule::Describe(Fields<CameraFogModule>& fields) {
    fields.Hidden("_fogEnabled", &CameraFogModule::_fogEnabled);
}

void CameraFogModule::OnEnable() {
    _camera = Owner().GetComponent<Camera>();
    if (Camera* camera = _camera.Get()) {
        camera->BeforeDraw.Add(this, &CameraFogModule::BeforeDraw);
        camera->AfterDraw.Add(this, &CameraFogModule::AfterDraw);
    }
}

void CameraFogModule::OnDisable() {
    if (Camera* camera = _camera.Get()) {
        camera->BeforeDraw.Remove(this, &CameraFogModule::BeforeDraw);
        camera->AfterDraw.Remove(this, &CameraFogModule::AfterDraw);
    }
}

void CameraFogModule::BeforeDraw(Camera&) {
    // Read anew for each draw, so a fog setting changed between draws is kept. It must be saved
    // before the next line overwrites it.
    _fogEnabled = Environment::Current().fog;
    Environment::Current().fog = false;
}

void CameraFogModule::AfterDraw(Camera&) {
    Environment::Current().fog = _fogEnabled;
}
