/*
 * Starts a routine on the owner, or on the sound manager without one, that loads the clip one
 * frame later and reports through the returned task.
 */
#include "Sound/ResourcesMusicLoader.h"

#include "Engine/Content/Resources.h"
#include "Sound/SoundQuibger.h"

namespace Quib::SoundQuibger {

Task<SoundClip*> ResourcesMusicLoader::GetMusicAsync(Component* owner, std::string path,
                                                     CancellationToken cancellationToken) {
    if (path.empty())
        return Task<SoundClip*>::FromResult(nullptr);
    if (!owner)
        owner = SoundQuibger::Instance();
    if (!owner)
        return Task<SoundClip*>::FromResult(nullptr);
    TaskSource<SoundClip*> result;
    const RoutineHandle routine = owner->StartRoutine(Load(std::move(path), cancellationToken, result));
    // No routine means that Load's guard never came to life, so the task is ended here; otherwise
    // whoever waits for it would wait for ever.
    if (!routine)
        result.TrySetResult(nullptr);
    return result.GetTask();
}

Routine ResourcesMusicLoader::Load(std::string path, CancellationToken cancellationToken,
                                   TaskSource<SoundClip*> result) {
    const ClipTaskGuard guard(result);
    co_await NextFrame();
    if (cancellationToken.IsCancellationRequested())
        co_return;
    try {
        // A missing name leaves the result unset, and the guard ends the task with nullptr.
        if (Resources::Exists(path))
            result.TrySetResult(Resources::Load<SoundClip>(path));
    } catch (...) {
        result.TrySetError(std::current_exception());
    }
}

} // namespace Quib::SoundQuibger
