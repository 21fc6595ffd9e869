#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Component.h"

#include <string_view>

/// Switches a component off a few frames after creation and on again a few frames after start, to make it run its
/// enabling step once more once the scene has settled.
class ComponentReactivator : public Component {
public:
    /// The unit shown beside the two intervals.
    static constexpr std::string_view Postfix = "frames";

    static void Describe(Fields<ComponentReactivator>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetTargetEnabled(bool enabled);

    Ref<Component> _component;
    int _deactivateInterval = 0; ///< frames after creation
    int _reactivateInterval = 1; ///< further frames
};
