/*
 * Shares one state between a Source, which ends the load, and the ClipTask copies, which read it.
 * The first end wins: after a result, an error or a dropped Source, later ones change nothing.
 */
#include "Sound/ClipTask.h"

namespace Quib::SoundQuibger {

struct ClipTaskState {
    bool done = false;
    Ref<SoundClip> clip;
    std::exception_ptr error;
};

ClipTask::Source::Source() : _state(std::make_shared<ClipTaskState>()) {}

ClipTask::Source::~Source() {
    if (_state)
        _state->done = true;
}

ClipTask::Source& ClipTask::Source::operator=(Source&& other) noexcept {
    if (this != &other) {
        // The load this Source stood for will get no result any more, so its task ends without a
        // clip before the state is replaced.
        if (_state)
            _state->done = true;
        _state = std::move(other._state);
    }
    return *this;
}

void ClipTask::Source::SetResult(Ref<SoundClip> clip) {
    if (!_state || _state->done)
        return;
    _state->clip = clip;
    _state->done = true;
}

void ClipTask::Source::SetError(std::exception_ptr error) {
    if (!_state || _state->done)
        return;
    _state->error = std::move(error);
    _state->done = true;
}

ClipTask ClipTask::FromResult(Ref<SoundClip> clip) {
    Source source;
    source.SetResult(clip);
    return source.Task();
}

bool ClipTask::IsDone() const {
    return _state->done;
}

SoundClip* ClipTask::Result() const {
    return _state->done ? _state->clip.Get() : nullptr;
}

std::exception_ptr ClipTask::Error() const {
    return _state->error;
}

} // namespace Quib::SoundQuibger
