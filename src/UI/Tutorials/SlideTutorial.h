#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "UI/Tutorials/Tutorial.h"

class Transform;
class UiImage;

/// The slide hint: a hand that fades in, slides from one point of the tutorial canvas to another, fades out and
/// pauses, again and again. Both points are taken once, when shown.
class SlideTutorial : public Tutorial<struct SlideTutorialParams> {
public:
    using Params = SlideTutorialParams;
    struct BindToWorldPosition;
    struct BindToObject;
    struct BindToPair;

    /// Depth of the hand on the canvas while it slides.
    static constexpr float Z = -400;

    static void Describe(Fields<SlideTutorial>& fields);

    /// Replaces whatever is shown; nullptr only hides.
    void Show(std::shared_ptr<Params> params);

private:
    Ref<UiImage> _handImage;
    float _handMovementSpeed = 300; ///< canvas units per second
    float _pauseIntervalBeforeRepeat = 3; ///< seconds
};

/// Where a slide hint starts and ends.
struct SlideTutorialParams : TutorialBaseParams {
    /// Points on the tutorial canvas's surface, in canvas units.
    virtual Vector2 GetFromPoint() = 0;
    virtual Vector2 GetToPoint() = 0;
};

/// Two fixed points of the game world.
struct SlideTutorial::BindToWorldPosition : SlideTutorialParams {
    BindToWorldPosition(Vector3 from, Vector3 to) : From(from), To(to) {}
    Vector3 From;
    Vector3 To;
    Vector2 GetFromPoint() override;
    Vector2 GetToPoint() override;
};

/// Two points beside one live object of the game world; where they were last seen once it is gone.
struct SlideTutorial::BindToObject : SlideTutorialParams {
    BindToObject(Ref<Transform> target, Vector3 fromOffset, Vector3 toOffset);
    Ref<Transform> Target;
    Vector3 FromOffset{0.0f}; ///< world units
    Vector3 ToOffset{0.0f}; ///< world units
    Vector2 GetFromPoint() override;
    Vector2 GetToPoint() override;

private:
    Vector2 _lastKnownFrom{0.0f};
    Vector2 _lastKnownTo{0.0f};
};

/// From one live object of the game world to another; where they were last seen once they are gone.
struct SlideTutorial::BindToPair : SlideTutorialParams {
    BindToPair(Ref<Transform> source, Ref<Transform> target, Vector3 fromOffset, Vector3 toOffset);
    Ref<Transform> Source;
    Ref<Transform> Target;
    Vector3 FromOffset{0.0f}; ///< world units
    Vector3 ToOffset{0.0f}; ///< world units
    Vector2 GetFromPoint() override;
    Vector2 GetToPoint() override;

private:
    Vector2 _lastKnownFrom{0.0f};
    Vector2 _lastKnownTo{0.0f};
};
