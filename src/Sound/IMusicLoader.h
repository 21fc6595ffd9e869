#pragma once

#include <string>

#include "Engine/Audio/SoundClip.h"
#include "Utilities/Async/CancellationToken.h"
#include "Utilities/Async/Task.h"

class Component;

namespace Quib::SoundQuibger {

/// Finds the clip at a path for the sound manager; exchangeable, so clips may come from elsewhere than content.
class IMusicLoader {
public:
    virtual ~IMusicLoader() = default;

    /// Whether the sound manager tries a failed load again after a delay.
    virtual bool ShouldRetry() const = 0;
    /// Starts loading the clip at path on owner (nullptr: the sound manager). The task ends with nullptr when no clip
    /// could be loaded or the token was cancelled meanwhile, and fails with the error of a clip that is broken.
    virtual Task<SoundClip*> GetMusicAsync(Component* owner, std::string path, CancellationToken cancellationToken) = 0;
};

/// Kept in the body of a routine that loads a clip: when the routine ends or is stopped before it gave the task a
/// result, the task ends with no clip, so that nobody waits for it for ever.
class ClipTaskGuard {
public:
    explicit ClipTaskGuard(TaskSource<SoundClip*> source) : _source(std::move(source)) {}
    ~ClipTaskGuard() { _source.TrySetResult(nullptr); }
    ClipTaskGuard(const ClipTaskGuard&) = delete;
    ClipTaskGuard& operator=(const ClipTaskGuard&) = delete;

private:
    TaskSource<SoundClip*> _source;
};

} // namespace Quib::SoundQuibger
