#pragma once

#include <string_view>

/// A state of an animator layer as it plays. The texts stay valid until the animator is bound again.
struct AnimatorStateInfo {
    std::string_view name; ///< empty when the layer plays no state
    std::string_view fullPath; ///< "Layer.Machine.State"
    std::string_view tag;
    int nameHash = 0; ///< Animator::StringToHash of the name
    int fullPathHash = 0;
    int tagHash = 0;
    /// Cycles played: the whole part counts finished loops, the fraction is the place in the clip. A state that
    /// does not loop goes on past 1 while holding its last pose.
    float normalizedTime = 0.0f;
    float length = 0.0f; ///< seconds of the state's clip at speed 1
    float speed = 1.0f; ///< the state's speed, its speed parameter included
    bool loop = false;
    int layer = 0;

    /// The short name or the full path.
    bool IsName(std::string_view text) const { return !name.empty() && (text == name || text == fullPath); }
    bool IsTag(std::string_view text) const { return text == tag; }
};
