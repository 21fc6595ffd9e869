#include "Sound/ResourcesMusicLoader.h"

#include "Engine/Content/Resources.h"
#include "Sound/SoundQuibger.h"

namespace Quib::SoundQuibger {

ClipTask ResourcesMusicLoader::GetMusicAsync(Component* owner, std::string path,
                                             EngineCancellationToken cancellationToken) {
    if (path.empty())
        return ClipTask::FromResult(nullptr);
    if (!owner)
        owner = SoundQuibger::Instance();
    if (!owner)
        return ClipTask::FromResult(nullptr);
    ClipTask::Source result;
    ClipTask task = result.Task();
    owner->StartRoutine(Load(std::move(path), cancellationToken, std::move(result)));
    return task;
}

Routine ResourcesMusicLoader::Load(std::string path, EngineCancellationToken cancellationToken,
                                   ClipTask::Source result) {
    co_await NextFrame();
    if (cancellationToken.IsCancellationRequested())
        co_return;
    try {
        if (Resources::Exists(path))
            result.SetResult(Resources::Load<SoundClip>(path));
    } catch (...) {
        result.SetError(std::current_exception());
    }
}

} // namespace Quib::SoundQuibger
