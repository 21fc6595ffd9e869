#pragma once

#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundRecipe.h"

/// Renders a recipe into a clip at AudioSampleRate, the same samples every time. Every note gets at least 1 ms of
/// attack and 5 ms of release and a clip that does not loop fades in and out over a few milliseconds, so nothing
/// clicks; the loudest sample lands on the recipe's peak level, so nothing clips. At most 300 seconds are rendered.
AudioClip RenderSound(const SoundRecipe& recipe, std::string name);
