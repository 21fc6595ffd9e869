/*
 * Answers what the groups above an element add up to, by walking from the object to the root on
 * each query. Nothing is cached, so a changed group, switch or parent shows in the next call.
 */
#include "Engine/Ui/UiGroup.h"

#include "Engine/Scene/SceneObject.h"

#include <algorithm>

REGISTER_COMPONENT(UiGroup, Component);

namespace {

/// Visits the enabled groups from the object up, stopping after one that ignores those above it.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // Set while visiting but acted on only after the object's last group, so an isolated group
        // cuts off the ancestors, not other groups on its own object.
        bool stop = false;
        for (UiGroup* group : at->GetComponents<UiGroup>())
            if (group->Enabled()) {
                visit(*group);
                stop = stop || group->IsIsolated();
            }
        if (stop)
            return;
    }
}

} // namespace

void UiGroup::Describe(Fields<UiGroup>& fields) {
    fields.Add("_alpha", &UiGroup::_alpha);
    fields.Add("_interactable", &UiGroup::_interactable);
    fields.Add("_takesTouches", &UiGroup::_takesTouches);
    fields.Add("_isolated", &UiGroup::_isolated);
}

void UiGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// With 0.5 on the object and 0.5 on its parent the result is 0.25, or 0.5 if the object's group is
// isolated. Without groups it is 1.
float UiGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const UiGroup& group) { alpha *= group._alpha; });
    return alpha;
}

bool UiGroup::InteractableAt(const SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const UiGroup& group) { interactable = interactable && group._interactable; });
    return interactable;
}

bool UiGroup::TakesTouchesAt(const SceneObject& object) {
    bool takes = true;
    ForEachGroup(object, [&](const UiGroup& group) { takes = takes && group._takesTouches; });
    return takes;
}
