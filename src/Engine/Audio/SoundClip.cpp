#include "Engine/Audio/SoundClip.h"

#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Audio/SoundSynth.h"
#include "Engine/Content/Resources.h"

REGISTER_ASSET(SoundClip, Asset);

namespace {

std::unique_ptr<Asset> LoadSoundRecipe(const ResourceFile& file) {
    SoundRecipe recipe;
    try {
        recipe = ParseSoundRecipe(file.text, file.file);
    } catch (const RecipeError& error) {
        throw ContentError(file.file, error.Place(), error.Reason());
    }
    return std::make_unique<SoundClip>(std::make_shared<const AudioClip>(RenderSound(recipe, file.name)));
}

const bool soundLoader = (Resources::RegisterLoader(".sound.json", LoadSoundRecipe), true);

} // namespace

SoundClip::SoundClip(std::shared_ptr<const AudioClip> samples)
    : _samples(samples ? std::move(samples) : std::make_shared<const AudioClip>("", 1, std::vector<float>{})) {}
