#pragma once

#include "Engine/Core/Routine.h"
#include "Sound/IMusicLoader.h"

namespace Quib::SoundQuibger {

/// Loads clips from content by resource name ("sounds/music/ShopTheme"), over the next frame. A name that no
/// resource has gives no clip; a broken recipe fails the task with its content error.
class ResourcesMusicLoader : public IMusicLoader {
public:
    bool ShouldRetry() const override { return false; }
    Task<SoundClip*> GetMusicAsync(Component* owner, std::string path, CancellationToken cancellationToken) override;

private:
    static Routine Load(std::string path, CancellationToken cancellationToken, TaskSource<SoundClip*> result);
};

} // namespace Quib::SoundQuibger
