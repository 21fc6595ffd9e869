#pragma once

#include <string>

#include "Sound/ClipTask.h"
#include "Sound/EngineCancellationTokenSource.h"

class Component;

namespace Quib::SoundQuibger {

/// Finds the clip at a path for the sound manager; exchangeable, so clips may come from elsewhere than content.
class IMusicLoader {
public:
    virtual ~IMusicLoader() = default;

    /// Whether the sound manager tries a failed load again after a delay.
    virtual bool ShouldRetry() const = 0;
    /// Starts loading the clip at path on owner (nullptr: the sound manager); the task ends with no clip when none
    /// could be loaded or the token was cancelled meanwhile.
    virtual ClipTask GetMusicAsync(Component* owner, std::string path, EngineCancellationToken cancellationToken) = 0;
};

} // namespace Quib::SoundQuibger
