#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Ui/Graphics/UiImage.h"

#include <functional>

namespace ZorvTools::UI {

/// The full-screen shade that covers screen changes, faded through its own material's "_Fade" (0 clear, 1
/// covering). Both sequences run in real time, so they play during a pause.
class UiShadow : public Component {
public:
    static void Describe(Fields<UiShadow>& fields) { fields.Add("_shadow", &UiShadow::_shadow); }

    /// The material value that fades the shade.
    static constexpr const char* Fade = "_Fade";

    /// After delay seconds, fades the shade in over 0.5 s, then after 0.2 s more runs callback.
    void Show(std::function<void()> callback = {}, float delay = 0.0f);
    /// Fades the shade out over 0.55 s, then after 0.2 s more hides it and runs callback.
    void Hide(std::function<void()> callback = {});

protected:
    void OnCreate() override;

private:
    Routine Showing(std::function<void()> callback, float delay);
    Routine Hiding(std::function<void()> callback);
    Routine FadeTo(float value, float seconds, Ease ease);
    void SetFade(float value);
    float GetFade() const;

    Ref<UiImage> _shadow;
};

} // namespace ZorvTools::UI
