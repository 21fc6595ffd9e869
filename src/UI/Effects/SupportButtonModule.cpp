/*
 * Listens to a button's clicks only while the component is enabled, so switching the object off
 * and on does not stack up handlers.
 */
#include "UI/Effects/SupportButtonModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Platform/Publisher/PublisherSdk.h"

REGISTER_COMPONENT(SupportButtonModule, Component);

void SupportButtonModule::Describe(Fields<SupportButtonModule>& fields) {
    fields.Add("_button", &SupportButtonModule::_button);
}

void SupportButtonModule::OnEnable() {
    // The button found here is kept in the field, so OnDisable removes the handler from the same
    // button it was added to.
    if (!_button)
        _button = Owner().GetComponent<ZorvTools::UI::ZorvButton>();
    if (ZorvTools::UI::ZorvButton* button = _button.Get())
        button->OnClick().Add(this, &SupportButtonModule::OnClicked);
}

void SupportButtonModule::OnDisable() {
    if (ZorvTools::UI::ZorvButton* button = _button.Get())
        button->OnClick().Remove(this, &SupportButtonModule::OnClicked);
}

void SupportButtonModule::OnClicked() {
    PublisherSdk::Current().OpenSupportPage("");
}
