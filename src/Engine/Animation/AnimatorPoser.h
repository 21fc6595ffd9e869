#pragma once

#include "Engine/Animation/AnimatorGraph.h"

#include <cstdint>
#include <vector>

/// Samples the clips that an animator's layers play and blends them, over cross-fades and the layers' weights, into
/// the local poses of the transforms those clips drive.
class AnimatorPoser {
public:
    using Pose = AnimatorGraph::Pose;

    /// Sizes the working lists for this many bindings.
    void Resize(size_t bindings);
    /// Poses the graph's transforms as its layers now play; parts that no clip drives are left alone.
    void Apply(const AnimatorGraph& graph);

private:
    void Sample(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, const AnimatorGraph::Playback& playback,
                std::vector<Pose>& out);
    static void Blend(Pose& into, const Pose& toward, float weight, uint8_t groups);

    std::vector<Pose> _fadeTarget, _layerPose, _finalPose;
    std::vector<Vector3> _eulers;
    std::vector<Quaternion> _quaternions;
    std::vector<uint8_t> _rotationKinds; ///< per binding while sampling: 0 untouched, 1 Euler curves, 2 quaternion
};
