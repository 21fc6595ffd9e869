#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Splash/AppSimpleSplashOptions.h"

class AspectFitter;
class Texture;
class UiImage;

namespace ZorvTools {

/// A full-screen picture from launch until the game is ready: waits for the publisher's services, runs the game's
/// start-up, stays a minimum time, calls back and fades out, then removes itself. Used once per launch.
class AppSimpleSplash : public Component {
public:
    static constexpr float HideDuration = 0.6f; ///< seconds of real time

    static void Describe(Fields<AppSimpleSplash>& fields);

    void Show(AppSimpleSplashOptions options);
    void Show(::Callback<> callback);
    void Show(std::function<Routine(AppSimpleSplashOptions)> initializationRoutine, ::Callback<> callback);

    /// Puts the picture on the image, covering the parent at the picture's own ratio.
    void UpdateView();

protected:
    virtual void DoShowAnimation(const AppSimpleSplashOptions& options);
    virtual void DoHideAnimation(const AppSimpleSplashOptions& options);
    /// Once the publisher's services are ready, before any wait.
    virtual void OnPublisherReady() {}
    /// After the minimum time, before the callback.
    virtual void OnBeforeHide() {}
    UiImage* GetImage() const;

private:
    Routine WaitForVexoKitReady(AppSimpleSplashOptions options);

    Ref<UiImage> _image;
    Ref<AspectFitter> _fitter;
    Ref<Texture> _sprite;
};

} // namespace ZorvTools
