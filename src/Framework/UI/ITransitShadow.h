#pragma once

#include <functional>

namespace ZorvTools::UI {

/// The shade the heads-up display lays over the game while a screen's scene loads. The game installs its own with
/// SetTransitShadow; screens asked for a shadow without one open at once.
class ITransitShadow {
public:
    virtual ~ITransitShadow() = default;

    /// Fades the shadow in after delay seconds and calls shown once it has faded in and held.
    virtual void ShowTransitShadow(float delay, std::function<void()> shown) = 0;
    virtual void HideTransitShadow() = 0;
};

/// The installed shadow, or nullptr; the installer takes it out before it goes.
ITransitShadow* TransitShadow();
void SetTransitShadow(ITransitShadow* shadow);

} // namespace ZorvTools::UI
