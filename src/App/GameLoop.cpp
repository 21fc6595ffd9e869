/*
 * Paints each frame as one flat cream colour: 255, 244, 224 in bytes.
 */
#include "App/GameLoop.h"

#include "Engine/System/Window.h"

namespace {

constexpr glm::vec3 Cream{1.0f, 244.0f / 255.0f, 224.0f / 255.0f};

} // namespace

void RunGameFrame(double realSeconds) {
    ClearDrawable(Cream);
}
