#pragma once

#include "Engine/Rendering/Texture.h"

/// A texture that a camera draws into, to be shown by a material or the interface. It has no CPU pixels: read
/// them back with RenderSystem::ReadPixels.
class TargetTexture : public Texture {
public:
    /// Pixels, at least 1 each way; samples is 1 or 4 (multisampled, resolved after each drawing).
    TargetTexture(int width, int height, int samples = 1, std::string name = {});

    int Samples() const { return _samples; }
    /// Changes the size; the picture is lost.
    void Resize(int width, int height) { SetSize(width, height); }
    bool IsTarget() const override { return true; }

private:
    int _samples = 1;
};
