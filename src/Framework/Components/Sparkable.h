#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"

namespace ZorvTools {

/// A glint that sweeps across its element: it rests at the local x _from and, on Sparkle, slides to _to.
class Sparkable : public Component {
public:
    static void Describe(Fields<Sparkable>& fields);

    /// Slides the local x to _to over _duration; the callback runs when it gets there.
    void Sparkle(Callback<> callback = {});

    /// Keeps the current local x as where the sweep starts, or ends.
    void StoreFrom();
    void StoreTo();
    /// Back to the start and sweeps again, to try the values out.
    void SimulatePlay();

protected:
    void OnCreate() override;

private:
    void PutAtStart();

    float _from = 0;
    float _to = 0;
    float _duration = 1; ///< seconds
    Ease _ease = Ease::InOutCubic;
};

} // namespace ZorvTools
