#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "UI/Tutorials/Tutorial.h"

class Texture;
class Transform;
class UiImage;
class UiRect;

/// The tap hint: a hand that presses a point of the tutorial canvas again and again, following a moving target when
/// its binding snaps.
class ClickTutorial : public Tutorial<struct ClickTutorialParams> {
public:
    using Params = ClickTutorialParams;
    struct BindToWorldPosition;
    struct BindToObject;
    struct BindToUiPosition;
    struct BindToUiObject;

    static void Describe(Fields<ClickTutorial>& fields);

    /// Replaces whatever is shown; nullptr only hides.
    void Show(std::shared_ptr<Params> params);

protected:
    void OnUpdate() override;

private:
    void Animate();
    UiRect& HandTransform();
    void SetHandSprite(Ref<Texture> sprite);

    Ref<UiImage> _image;
    Ref<Texture> _handNormal;
    Ref<Texture> _handPress;
    float _pressScale = 0.85f;
    float _pressTime = 0.1f; ///< seconds
    float _pressHoldTime = 0.2f; ///< seconds
    float _normalHoldTime = 1.0f; ///< seconds
    Ref<UiRect> _handTransform;
};

/// What a tap hint presses.
struct ClickTutorialParams : TutorialBaseParams {
    /// Presses before the pause of each cycle.
    int ClicksCount = 1;
    /// Whether the hand follows GetPosition every frame.
    bool SnappingEnabled = false;
    /// The point on the tutorial canvas's surface, in canvas units.
    virtual Vector2 GetPosition() = 0;
};

/// A fixed point of the game world.
struct ClickTutorial::BindToWorldPosition : ClickTutorialParams {
    explicit BindToWorldPosition(Vector3 position) : Position(position) {}
    Vector3 Position;
    Vector2 GetPosition() override;
};

/// A live object of the game world; stays where it was last seen once the object is gone.
struct ClickTutorial::BindToObject : ClickTutorialParams {
    BindToObject(Ref<Transform> target, Vector3 offset);
    Ref<Transform> Target;
    Vector3 Offset{0.0f}; ///< world units
    Vector2 GetPosition() override;

private:
    Vector2 _lastKnownPosition{0.0f};
};

/// A fixed point of the heads-up display's world.
struct ClickTutorial::BindToUiPosition : ClickTutorialParams {
    explicit BindToUiPosition(Vector3 position) : Position(position) {}
    Vector3 Position;
    Vector2 GetPosition() override;
};

/// A live interface object; stays where it was last seen once the object is gone.
struct ClickTutorial::BindToUiObject : ClickTutorialParams {
    BindToUiObject(Ref<Transform> target, Vector3 offset);
    Ref<Transform> Target;
    Vector3 Offset{0.0f};
    Vector2 GetPosition() override;

private:
    Vector2 _lastKnownPosition{0.0f};
};
