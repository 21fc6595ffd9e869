#pragma once

#include <exception>
#include <memory>

#include "Engine/Audio/SoundClip.h"

namespace Quib::SoundQuibger {

/// The clip that a load ends with, once it has ended: a clip, none, or the failure that stopped it. Loads run as
/// routines over frames; a routine waits for a task with `co_await Until(...)` on IsDone.
class ClipTask {
public:
    /// The end of a load: whoever does the work holds it and gives it a result. Dropping it without one (the
    /// routine holding it was stopped) ends the task with no clip, so nobody waits for ever.
    class Source {
    public:
        Source();
        ~Source();
        Source(Source&& other) noexcept = default;
        Source& operator=(Source&& other) noexcept;
        Source(const Source&) = delete;
        Source& operator=(const Source&) = delete;

        ClipTask Task() const { return ClipTask(_state); }
        /// Ends the task; later ends are ignored.
        void SetResult(Ref<SoundClip> clip);
        void SetError(std::exception_ptr error);

    private:
        std::shared_ptr<struct ClipTaskState> _state;
    };

    /// A task that has already ended with clip, which may be empty.
    static ClipTask FromResult(Ref<SoundClip> clip);

    bool IsDone() const;
    /// The clip once done; nullptr while running, after a failure, or when no clip came.
    SoundClip* Result() const;
    /// The failure that ended the load, or nullptr.
    std::exception_ptr Error() const;

private:
    explicit ClipTask(std::shared_ptr<struct ClipTaskState> state) : _state(std::move(state)) {}

    std::shared_ptr<struct ClipTaskState> _state;
};

} // namespace Quib::SoundQuibger
