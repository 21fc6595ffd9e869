/*
 * Sets up a drawing target with a name, size and sample count.
 */
#include "Engine/Rendering/TargetTexture.h"

// Any count above 1 becomes 4, so 2 and 8 both give 4.
TargetTexture::TargetTexture(int width, int height, int samples, std::string name) : _samples(samples > 1 ? 4 : 1) {
    SetName(std::move(name));
    SetSize(width, height);
}
