/*
 * Turns a .sound.json file into a SoundClip. The recipe is parsed during the load, so its mistakes
 * surface there as a ContentError, while the rendering runs on a task of its own. Both
 * constructors fill the same shared future, so readers need not know which was used.
 */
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
    return std::make_unique<SoundClip>(
        [recipe = std::move(recipe), name = file.name] { return RenderSound(recipe, name); });
}

const bool soundLoader = (Resources::RegisterLoader(".sound.json", LoadSoundRecipe), true);

} // namespace

SoundClip::SoundClip(std::shared_ptr<const AudioClip> samples) {
    std::promise<std::shared_ptr<const AudioClip>> ready;
    // A null pointer becomes an empty clip, which keeps Samples() from returning null.
    ready.set_value(samples ? std::move(samples) : std::make_shared<const AudioClip>("", 1, std::vector<float>{}));
    _samples = ready.get_future().share();
}

SoundClip::SoundClip(std::function<AudioClip()> render)
    : _samples(std::async(std::launch::async, [render = std::move(render)] {
                   // An exception from render is kept in the future and thrown again by each
                   // get().
                   return std::shared_ptr<const AudioClip>(std::make_shared<const AudioClip>(render()));
               }).share()) {}
