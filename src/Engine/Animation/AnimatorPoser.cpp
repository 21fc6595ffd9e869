/*
 * Turns the play state of an animator's layers into transform values. Apply starts from the rest
 * poses, samples what each layer plays, mixes in a running cross-fade, and lays the result over
 * the layers below by weight. Sample fills one whole pose list from one playback, and Blend mixes
 * two poses part by part. The member lists are scratch space reused between samples and layers, so
 * Resize must have matched them to the graph's bindings before Apply runs. Transforms are written
 * only at the end, once all layers are mixed.
 */
#include "Engine/Animation/AnimatorPoser.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

// Sample and Apply index these lists by binding without checking, so the size must equal the
// graph's binding count. AnimatorRuntime::Bind calls this right after the graph is built.
void AnimatorPoser::Resize(size_t bindings) {
    _fadeTarget.resize(bindings);
    _layerPose.resize(bindings);
    _finalPose.resize(bindings);
    _eulers.resize(bindings);
    _quaternions.resize(bindings);
    _rotationKinds.resize(bindings);
}

void AnimatorPoser::Sample(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer,
                           const AnimatorGraph::Playback& playback, std::vector<Pose>& out) {
    const auto& bindings = graph.bindings;
    const auto& clips = graph.clips;
    const Ref<AnimatorController>& controller = graph.controller;
    // Starting from the rest pose gives a value to every part the clip does not drive. A state
    // without a clip therefore shows the rest pose.
    for (size_t i = 0; i < bindings.size(); ++i)
        out[i] = bindings[i].rest;
    int clip = layer.states[playback.state].clip;
    if (clip < 0 || size_t(clip) >= controller->clips.size())
        return;
    const AnimationClip& source = controller->clips[clip];
    const float length = clips[clip].length;
    // Playback time keeps growing, so a looping state wraps it into the clip and any other state
    // holds at the clip's ends. At 5 s in a 2 s clip, the first samples 1 s and the second 2 s.
    const float time =
        layer.states[playback.state].loop ? Repeat(playback.time, length) : Clamp(playback.time, 0.0f, length);
    std::fill(_rotationKinds.begin(), _rotationKinds.end(), 0);
    for (const AnimatorGraph::Track& track : clips[clip].tracks) {
        if (track.curve >= source.curves.size())
            continue;
        const float value = source.curves[track.curve].curve.Evaluate(time);
        Pose& pose = out[track.binding];
        const int binding = track.binding;
        switch (track.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ:
            // The axis index is the distance from the X property, so X, Y and Z must stay
            // consecutive in the enum. Euler and scale rely on the same order.
            pose.position[int(track.property) - int(AnimatedProperty::PositionX)] = value;
            break;
        case AnimatedProperty::EulerX:
        case AnimatedProperty::EulerY:
        case AnimatedProperty::EulerZ:
            // The first Euler curve loads the rest angles, so axes without a curve keep their rest
            // value. If Euler and quaternion curves drive the same binding, each change of kind
            // starts again from rest, and the kind of the last track decides the rotation.
            if (_rotationKinds[binding] != 1) {
                _rotationKinds[binding] = 1;
                _eulers[binding] = bindings[binding].restEuler;
            }
            _eulers[binding][int(track.property) - int(AnimatedProperty::EulerX)] = value;
            break;
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ:
        case AnimatedProperty::RotationW: {
            if (_rotationKinds[binding] != 2) {
                _rotationKinds[binding] = 2;
                _quaternions[binding] = bindings[binding].rest.rotation;
            }
            Quaternion& rotation = _quaternions[binding];
            switch (track.property) {
            case AnimatedProperty::RotationX:
                rotation.x = value;
                break;
            case AnimatedProperty::RotationY:
                rotation.y = value;
                break;
            case AnimatedProperty::RotationZ:
                rotation.z = value;
                break;
            default:
                rotation.w = value;
                break;
            }
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ:
            pose.scale[int(track.property) - int(AnimatedProperty::ScaleX)] = value;
            break;
        case AnimatedProperty::Active:
            pose.active = value > 0.5f;
            break;
        }
    }
    // Rotations are built after all tracks are read, because one needs all its components
    // together. Quaternion components come from separate curves and need not form a unit
    // quaternion, hence the normalizing.
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (_rotationKinds[i] == 1)
            out[i].rotation = Euler(_eulers[i]);
        else if (_rotationKinds[i] == 2)
            out[i].rotation = Normalized(_quaternions[i]);
    }
}

// Mixes only the parts named in groups. The active flag cannot be interpolated, so it switches
// over at half weight: 0.49 keeps the old flag and 0.5 takes the new one.
void AnimatorPoser::Blend(Pose& into, const Pose& toward, float weight, uint8_t groups) {
    if (groups & AnimatorGraph::PositionGroup)
        into.position = LerpUnclamped(into.position, toward.position, weight);
    if (groups & AnimatorGraph::RotationGroup)
        into.rotation = Slerp(into.rotation, toward.rotation, weight);
    if (groups & AnimatorGraph::ScaleGroup)
        into.scale = LerpUnclamped(into.scale, toward.scale, weight);
    if ((groups & AnimatorGraph::ActiveGroup) && weight >= 0.5f)
        into.active = toward.active;
}

void AnimatorPoser::Apply(const AnimatorGraph& graph) {
    const auto& bindings = graph.bindings;
    const auto& layers = graph.layers;
    for (size_t i = 0; i < bindings.size(); ++i)
        _finalPose[i] = bindings[i].rest;
    for (size_t l = 0; l < layers.size(); ++l) {
        const AnimatorGraph::Layer& layer = layers[l];
        if (layer.current.state < 0)
            continue;
        Sample(graph, layer, layer.current, _layerPose);
        if (layer.fading) {
            Sample(graph, layer, layer.next, _fadeTarget);
            // A fade without duration counts as complete, which also avoids dividing by zero.
            float weight = layer.fadeDuration > 0.0f ? Clamp01(layer.fadeElapsed / layer.fadeDuration) : 1.0f;
            // Both samples are complete poses, filled up from rest, so the fade mixes all parts.
            // Which parts the layer may change is decided below by its groups.
            for (size_t i = 0; i < bindings.size(); ++i)
                Blend(_layerPose[i], _fadeTarget[i], weight, 0xFF);
        }
        // The first layer applies in full whatever its stored weight. Later ones blend over the
        // result so far: over a base value of 0, layers of 10 and then 20 at weight 0.5 give 5 and
        // then 12.5.
        float weight = l == 0 ? 1.0f : Clamp01(layer.weight);
        for (size_t i = 0; i < bindings.size(); ++i)
            Blend(_finalPose[i], _layerPose[i], weight, layer.groups[i]);
    }
    for (size_t i = 0; i < bindings.size(); ++i) {
        Transform* transform = bindings[i].transform.Get();
        // These groups cover what any clip drives, not just those playing now. A part whose clip
        // has stopped playing thus goes back to its rest value.
        const uint8_t groups = bindings[i].groups;
        if (!transform || groups == 0)
            continue;
        const Pose& pose = _finalPose[i];
        if ((groups & AnimatorGraph::PositionGroup) && transform->LocalPosition() != pose.position)
            transform->SetLocalPosition(pose.position);
        if ((groups & AnimatorGraph::RotationGroup) && transform->LocalRotation() != pose.rotation)
            transform->SetLocalRotation(pose.rotation);
        if ((groups & AnimatorGraph::ScaleGroup) && transform->LocalScale() != pose.scale)
            transform->SetLocalScale(pose.scale);
        if ((groups & AnimatorGraph::ActiveGroup) && transform->Owner().ActiveSelf() != pose.active)
            transform->Owner().SetActive(pose.active);
    }
}
