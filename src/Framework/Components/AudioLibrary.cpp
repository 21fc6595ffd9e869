/*
 * Registers the sound library as an asset type and binds its two default clicks to their field
 * names.
 */
#include "Framework/Components/AudioLibrary.h"

#include "Engine/Content/AssetType.h"

namespace ZorvTools {

REGISTER_ASSET(AudioLibrary, Asset);

void AudioLibrary::Describe(Fields<AudioLibrary>& fields) {
    fields.Add("_defaultButtonClick", &AudioLibrary::_defaultButtonClick);
    fields.Add("_defaultToggleClick", &AudioLibrary::_defaultToggleClick);
}

} // namespace ZorvTools
