/*
 * Builds tweens from small lambdas that read and write a transform through a captured pointer. The
 * same pointer goes along as the tween's target, which ties the use of the lambdas to the life of
 * the transform. Single axes share two helpers, Euler angles are either converted to a quaternion
 * or animated as plain numbers, and a path tween hands its lambdas to a PathTrack.
 */
#include "Engine/Tween/TransformTweens.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Tween/Tweens.h"

namespace {

// The transform is the tween's target, so the system stops calling these the moment it is gone.

Tween WorldAxis(Transform& transform, int axis, float value, float seconds) {
    // Capturing the parameter itself by value would copy the transform; the pointer keeps both
    // lambdas on the original.
    Transform* moved = &transform;
    return Tweens::To(
        moved, [moved, axis] { return moved->Position()[axis]; },
        [moved, axis](float at) {
            // The whole position is read again on each set, so the other two components keep
            // whatever was written to them since the last frame. With (1, 5, 2), axis 1 and a
            // value of 6, (1, 6, 2) is written.
            Vector3 position = moved->Position();
            position[axis] = at;
            moved->SetPosition(position);
        },
        value, seconds);
}

Tween LocalAxis(Transform& transform, int axis, float value, float seconds) {
    Transform* moved = &transform;
    return Tweens::To(
        moved, [moved, axis] { return moved->LocalPosition()[axis]; },
        [moved, axis](float at) {
            Vector3 position = moved->LocalPosition();
            position[axis] = at;
            moved->SetLocalPosition(position);
        },
        value, seconds);
}

} // namespace

Tween TweenPosition(Transform& transform, Vector3 position, float seconds) {
    Transform* moved = &transform;
    return Tweens::To(
        moved, [moved] { return moved->Position(); }, [moved](Vector3 at) { moved->SetPosition(at); }, position,
        seconds);
}

Tween TweenLocalPosition(Transform& transform, Vector3 position, float seconds) {
    Transform* moved = &transform;
    return Tweens::To(
        moved, [moved] { return moved->LocalPosition(); }, [moved](Vector3 at) { moved->SetLocalPosition(at); },
        position, seconds);
}

Tween TweenPositionX(Transform& transform, float x, float seconds) {
    return WorldAxis(transform, 0, x, seconds);
}

Tween TweenPositionY(Transform& transform, float y, float seconds) {
    return WorldAxis(transform, 1, y, seconds);
}

Tween TweenPositionZ(Transform& transform, float z, float seconds) {
    return WorldAxis(transform, 2, z, seconds);
}

Tween TweenLocalPositionX(Transform& transform, float x, float seconds) {
    return LocalAxis(transform, 0, x, seconds);
}

Tween TweenLocalPositionY(Transform& transform, float y, float seconds) {
    return LocalAxis(transform, 1, y, seconds);
}

Tween TweenLocalPositionZ(Transform& transform, float z, float seconds) {
    return LocalAxis(transform, 2, z, seconds);
}

Tween TweenRotation(Transform& transform, Quaternion rotation, float seconds) {
    Transform* turned = &transform;
    return Tweens::To(
        turned, [turned] { return turned->Rotation(); }, [turned](Quaternion at) { turned->SetRotation(at); }, rotation,
        seconds);
}

Tween TweenLocalRotation(Transform& transform, Quaternion rotation, float seconds) {
    Transform* turned = &transform;
    return Tweens::To(
        turned, [turned] { return turned->LocalRotation(); }, [turned](Quaternion at) { turned->SetLocalRotation(at); },
        rotation, seconds);
}

Tween TweenRotation(Transform& transform, Vector3 degrees, float seconds, RotationPath path) {
    // A quaternion cannot hold whole turns: 720 degrees about one axis converts to no turn at all,
    // and 270 is reached by going 90 the other way.
    if (path == RotationPath::Shortest)
        return TweenRotation(transform, Euler(degrees), seconds);
    Transform* turned = &transform;
    // The angles are mixed as an ordinary vector, so going from 0 to 720 passes 360 at the halfway
    // value. The start is whatever EulerAngles reports when it is read.
    return Tweens::To(
        turned, [turned] { return turned->EulerAngles(); }, [turned](Vector3 at) { turned->SetEulerAngles(at); },
        degrees, seconds);
}

Tween TweenLocalRotation(Transform& transform, Vector3 degrees, float seconds, RotationPath path) {
    if (path == RotationPath::Shortest)
        return TweenLocalRotation(transform, Euler(degrees), seconds);
    Transform* turned = &transform;
    return Tweens::To(
        turned, [turned] { return turned->LocalEulerAngles(); },
        [turned](Vector3 at) { turned->SetLocalEulerAngles(at); }, degrees, seconds);
}

Tween TweenScale(Transform& transform, Vector3 scale, float seconds) {
    Transform* scaled = &transform;
    return Tweens::To(
        scaled, [scaled] { return scaled->LocalScale(); }, [scaled](Vector3 at) { scaled->SetLocalScale(at); }, scale,
        seconds);
}

Tween TweenScale(Transform& transform, float scale, float seconds) {
    // Fills all three components, so 2 means (2, 2, 2) and an uneven scale ends up uniform.
    return TweenScale(transform, Vector3(scale), seconds);
}

Tween TweenAlongPath(Transform& transform, std::vector<Vector3> points, float seconds, const PathOptions& options) {
    Transform* moved = &transform;
    // Copied out because options may be the default argument, a temporary that is gone by the time
    // the lambdas run.
    const bool local = options.space == Space::Self;
    PathTrack::Getter getter = [moved, local] { return local ? moved->LocalPosition() : moved->Position(); };
    PathTrack::Setter setter = [moved, local](Vector3 at) {
        if (local)
            moved->SetLocalPosition(at);
        else
            moved->SetPosition(at);
    };
    PathTrack::Facer facer = [moved, local](Vector3 direction) {
        // The direction comes in the space of the points. On a local path that is the parent's
        // space, so it is turned to world space first; without a parent the two are the same and
        // it passes unchanged.
        Transform* parent = local ? moved->Parent() : nullptr;
        moved->SetForward(parent ? parent->TransformVector(direction) : direction);
    };
    // The facer is handed over even when lookAhead is 0; that value alone tells the track to leave
    // the rotation as it is.
    auto track = std::make_unique<PathTrack>(std::move(getter), std::move(setter), std::move(points), options.shape,
                                             options.closed, std::move(facer), options.lookAhead);
    return Tweens::Play(std::move(track), seconds, moved);
}
