#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"

#include <functional>

/// A full-screen picture that fades in and out between two views.
class SplashTransition : public Component {
public:
    static void Describe(Fields<SplashTransition>& fields);

    static constexpr float FadeTime = 0.5f; ///< seconds of real time

    /// Covers the screen, fading from the current alpha when animate; callback once covered.
    void Show(bool animate, std::function<void()> callback = {});
    /// Uncovers the screen and switches the picture off; callback once clear.
    void Hide(bool animate, std::function<void()> callback = {});

private:
    Ref<UiGraphic> _image;
};
