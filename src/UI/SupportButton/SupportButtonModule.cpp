/*
 * Connects a button, either set in the scene or found on the same object, to the publisher SDK's
 * support page.
 */
#include "UI/SupportButton/SupportButtonModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Framework/UI/ZorvButton.h"
#include "Platform/Publisher/PublisherSdk.h"

REGISTER_COMPONENT(SupportButtonModule, Component);

void SupportButtonModule::Describe(Fields<SupportButtonModule>& fields) {
    fields.Add("_button", &SupportButtonModule::_button);
}

void SupportButtonModule::OnCreate() {
    // A button already set wins over the lookup; with neither, the module stays idle.
    if (!_button.Get())
        _button = Owner().GetComponent<ZorvTools::UI::ZorvButton>();
    if (auto* button = _button.Get())
        button->OnClick().Add(this, &SupportButtonModule::OpenSupport);
}

void SupportButtonModule::OpenSupport() {
    PublisherSdk::Current().OpenSupportPage("");
}
