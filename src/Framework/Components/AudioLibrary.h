#pragma once

#include "Engine/Audio/SoundClip.h"
#include "Framework/Singletons/ScriptableSingleton.h"

namespace ZorvTools {

/// The framework's default sounds: the click of every button and the click of every switch that names no sound
/// of its own.
class AudioLibrary : public ScriptableSingleton<AudioLibrary> {
public:
    static void Describe(Fields<AudioLibrary>& fields);

    /// Empty when the designers left it out.
    Ref<SoundClip> DefaultButtonClick() const { return _defaultButtonClick; }
    Ref<SoundClip> DefaultToggleClick() const { return _defaultToggleClick; }

private:
    Ref<SoundClip> _defaultButtonClick;
    Ref<SoundClip> _defaultToggleClick;
};

} // namespace ZorvTools
