#pragma once

namespace ZorvTools::UI {

/// An open screen as the screen layout sees it: where its canvas draws among the other screens.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// The drawing order of the screen's canvas.
    virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;
    /// The distance of the screen's canvas plane from the interface camera, in world units.
    virtual float PlaneDistance() const = 0;
    virtual void SetPlaneDistance(float distance) = 0;
};

} // namespace ZorvTools::UI
