/*
 * Finds the button on the module's own object and keeps a reference to it, leaving an existing
 * binding alone.
 */
#include "Framework/UI/ZorvButtonModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

REGISTER_COMPONENT(ZorvTools::UI::ZorvButtonModule, Component);

namespace ZorvTools::UI {

void ZorvButtonModule::Describe(Fields<ZorvButtonModule>& fields) {
    fields.Add("button", &ZorvButtonModule::button);
}

void ZorvButtonModule::TryAssignButton() {
    if (button.Get())
        return;
    button = Owner().GetComponent<ZorvButton>();
    if (!button.Get())
        Log::Error("{} requires an any ZorvButton to bind to.", Type().name);
}

void ZorvButtonModule::OnEnable() {
    // An unbound module searches again at each enable, so the error repeats while no button is
    // found.
    if (!button.Get())
        TryAssignButton();
}

} // namespace ZorvTools::UI
