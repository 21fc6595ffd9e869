#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

/// A path along which one passer-by at a time walks past the shop. The passer-by is a customer character's
/// component that is also an IPasserBy.
class PassersWay : public Component {
public:
    /// Whether a passer-by is walking on the way.
    virtual bool IsPlaying() const = 0;
    /// Walks customer along the way at speed (units per second) and hands it to callback at the end; a busy way
    /// hands it back at once.
    virtual void Move(Component& customer, float speed, Callback<Component&> callback) = 0;
};
