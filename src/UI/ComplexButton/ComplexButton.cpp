/*
 * Gathers the button containers below its object once, forwards their use events as its own and
 * leaves a single one switched on. The choice is made on enable and again when a container raises
 * PriorityChanged. Initialize may come before OnCreate, since both gather on demand.
 */
#include "UI/ComplexButton/ComplexButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"
#include "Engine/Ui/UiGroup.h"
#include "UI/ComplexButton/ButtonContainerBase.h"

REGISTER_COMPONENT(ComplexButton, Component);

void ComplexButton::Describe(Fields<ComplexButton>& fields) {
    fields.Add("_group", &ComplexButton::_group);
}

void ComplexButton::OnCreate() {
    GatherContainers();
}

void ComplexButton::OnEnable() {
    SelectButton();
}

void ComplexButton::OnDisable() {
    if (!_isGathered)
        return;
    for (const auto& container : _buttons)
        if (auto* button = container.Get())
            button->SetActive(false);
}

void ComplexButton::Initialize(const std::string& placement) {
    GatherContainers();
    for (const auto& container : _buttons)
        if (auto* button = container.Get())
            button->Initialize(placement);
}

void ComplexButton::GatherContainers() {
    if (_isGathered)
        return;
    // The flag makes the second of the two gathering calls a no-op; otherwise every container
    // would be listed twice and its events forwarded twice.
    _isGathered = true;
    for (ButtonContainerBase* container : Owner().GetComponentsInChildren<ButtonContainerBase>(true)) {
        _buttons.push_back(Ref<ButtonContainerBase>(container));
        container->UseStarting.Add(this, [this](ButtonContainerBase&) { UseStarting.Raise(*this); });
        container->UseCompleted.Add(
            this, [this](ButtonContainerBase& used, bool success) { UseCompleted.Raise(*this, used, success); });
        container->PriorityChanged.Add(this, [this](ButtonContainerBase&, int) { SelectButton(); });
    }
}

void ComplexButton::SelectButton() {
    ButtonContainerBase* best = nullptr;
    for (const auto& container : _buttons) {
        ButtonContainerBase* button = container.Get();
        if (!button)
            continue;
        // Passing false keeps the update silent; a raised PriorityChanged would enter SelectButton
        // again from inside this loop.
        button->UpdatePriority(false);
        // All go off first, so the winner alone is on afterwards. With ranks 10, 5 and 10 the
        // third container wins, as 10 >= 10 replaces the first.
        button->Owner().SetActive(false);
        // Ties go to the later container, so designers put the preferred one last.
        if (!best || button->Priority() >= best->Priority())
            best = button;
    }
    // Rank alone never leaves the button empty: a container at the lowest int is still chosen when
    // nothing outranks it.
    if (!best) {
        Log::Error("[ComplexButton] {} holds no button container", Owner().Path());
        _activeButton = {};
        return;
    }
    _activeButton = Ref<ButtonContainerBase>(best);
    best->SetActive(true);
}

bool ComplexButton::Interactable() const {
    // A missing group does not block presses; only a present group that is not interactable does.
    if (_buttons.empty() || (_group.Get() && !_group->Interactable()))
        return false;
    for (const auto& container : _buttons) {
        ButtonContainerBase* button = container.Get();
        if (button && button->IsActiveAndEnabled() && button->Interactable())
            return true;
    }
    return false;
}

void ComplexButton::SetInteractable(bool interactable) {
    if (auto* group = _group.Get())
        group->SetInteractable(interactable);
}

float ComplexButton::Alpha() const {
    return _group.Get() ? _group->Alpha() : 0.0f;
}

void ComplexButton::SetAlpha(float alpha) {
    if (auto* group = _group.Get())
        group->SetAlpha(alpha);
}
