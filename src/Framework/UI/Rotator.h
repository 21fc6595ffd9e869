#pragma once

#include "Engine/Scene/Component.h"

namespace ZorvTools::UI {

/// Turns its object about its own forward axis by a fixed angle every frame, whatever the frame time.
class Rotator : public Component {
public:
    static void Describe(Fields<Rotator>& fields) { fields.Add("_speed", &Rotator::_speed); }

protected:
    void OnUpdate() override;

private:
    float _speed = -0.1f; ///< degrees per frame
};

} // namespace ZorvTools::UI
