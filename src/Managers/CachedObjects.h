#pragma once

#include "Engine/Scene/Component.h"

/// Clears its children when it is made: a place that fills itself with cached objects at run time.
class CachedObjects : public Component {
protected:
    void OnCreate() override;
};
