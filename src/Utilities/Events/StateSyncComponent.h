#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Quib {

/// Switches the bound objects on and off together with its own object, in list order.
class StateSyncComponent : public Component {
public:
    static void Describe(Fields<StateSyncComponent>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBoundActive(bool active);

    std::vector<Ref<SceneObject>> _bind;
};

} // namespace Quib
