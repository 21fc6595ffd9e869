#pragma once

#include "Framework/Splash/AppSimpleSplash.h"

class Button;
class UiGroup;

/// The game's splash: the framework's splash with a support button that appears once the publisher's services are
/// ready and fades out with the picture. What the button does is bound in the scene.
class AppSplash : public ZorvTools::AppSimpleSplash {
public:
    static constexpr float SupportShowDuration = 0.3f; ///< seconds of real time

    static void Describe(Fields<AppSplash>& fields);

protected:
    void DoHideAnimation(const ZorvTools::AppSimpleSplashOptions& options) override;
    void OnPublisherReady() override;
    void OnBeforeHide() override;

private:
    Ref<Button> _supportButton;
    Ref<UiGroup> _supportCanvasGroup;
};
