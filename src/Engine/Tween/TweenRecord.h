#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenTrack.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

/// When a tween's callback runs.
enum class TweenHook : uint8_t { Start, Update, StepComplete, Complete, Kill };

/// One tween or sequence as the tween system keeps it; only the system and the handles touch it.
struct TweenRecord {
    static constexpr uint32_t NoParent = std::numeric_limits<uint32_t>::max();

    struct Listener {
        TweenHook hook;
        std::function<void()> call;
    };
    /// A child or a callback on a sequence's timeline.
    struct Item {
        double start = 0; ///< seconds into the sequence's pass
        TweenKey child; ///< none for a callback
        std::unique_ptr<std::function<void()>> call;
    };

    uint32_t slot = 0;
    uint64_t serial = 0; ///< 0 while the slot is free
    bool killed = false;
    bool isSequence = false;
    uint32_t parent = NoParent; ///< the slot of the sequence it plays in
    /// Grows whenever it is set, restarted or killed, so that code it called back can be noticed.
    uint32_t version = 0;
    uint64_t createdFrame = 0;

    float delay = 0;
    double duration = 0; ///< seconds of one pass
    int loops = 1; ///< -1: forever
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    EaseCurve curve;
    bool unscaled = false;
    bool paused = false;
    bool relative = false;
    bool started = false;
    bool completed = false;
    double time = 0; ///< seconds into the delay and the passes

    ObjectHandle target;
    const Object* targetObject = nullptr; ///< valid only while target is alive
    ObjectHandle idObject;
    std::string idText;

    std::unique_ptr<TweenTrack> track; ///< tweens only
    std::vector<std::unique_ptr<Listener>> listeners;

    std::vector<Item> items; ///< sequences: by start, then in the order added
    double lastAddedStart = 0;
    double cursor = 0; ///< shaped seconds into the pass at which the children were last set
    int pass = 0; ///< the pass at which the children were last set
    bool atPassStart = true; ///< a callback at the cursor has not run yet
};
