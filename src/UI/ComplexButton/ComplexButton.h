#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Framework/UI/IZorvUi.h"

#include <string>
#include <vector>

class UiGroup;
class ButtonContainerBase;

/// One offer that the player may take in several ways (a ticket, a rewarded advert, or going on without it): shows
/// the container of highest priority among its descendants and reports every container's use as its own.
class ComplexButton : public Component, public ZorvTools::UI::IZorvUi {
public:
    static void Describe(Fields<ComplexButton>& fields);

    Event<ComplexButton&> UseStarting;
    /// The container used, and whether the player paid.
    Event<ComplexButton&, ButtonContainerBase&, bool> UseCompleted;

    /// Hands every container the owner's advert placement, in hierarchy order.
    void Initialize(const std::string& placement);

    /// False with no containers or a non-interactable group; else whether an active, enabled container takes a press.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    Transform& GetTransform() const override { return Component::GetTransform(); }

    /// The container shown; empty before the first selection.
    Ref<ButtonContainerBase> ActiveButton() const { return _activeButton; }
    Ref<UiGroup> Group() const { return _group; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GatherContainers();
    void SelectButton();

    Ref<UiGroup> _group;
    std::vector<Ref<ButtonContainerBase>> _buttons;
    bool _isGathered = false;
    Ref<ButtonContainerBase> _activeButton;
};
