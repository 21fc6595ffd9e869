#pragma once

class Transform;

namespace ZorvTools::UI {

/// An interface element that the framework's animations fade and move alike.
class IZorvUi {
public:
    virtual ~IZorvUi() = default;
    /// 0..1; 0 for an element with nothing to carry its alpha.
    virtual float Alpha() const = 0;
    /// Ignored by an element with nothing to carry its alpha.
    virtual void SetAlpha(float alpha) = 0;
    virtual Transform& GetTransform() const = 0;
};

} // namespace ZorvTools::UI
