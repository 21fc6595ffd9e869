#pragma once

#include <glm/vec2.hpp>

#include <memory>

/// An OpenGL ES 3.0 context to draw with and the picture it shows: a window's, or an offscreen one for
/// screenshots and tests. While there is no device nothing is drawn and no GL call is made.
class GraphicsDevice {
public:
    /// Draws into an SDL window through the context that is current for it on this thread; throws
    /// std::runtime_error when there is none.
    static std::unique_ptr<GraphicsDevice> CreateForWindow(void* sdlWindow);
    /// A context of its own with a picture of the given pixels, multisampled 4x where the driver can; nullptr when
    /// no context can be made at all.
    static std::unique_ptr<GraphicsDevice> CreateOffscreen(glm::ivec2 size, int samples = 4);

    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// The picture's size in pixels; a window's follows the window.
    glm::ivec2 Size() const;
    /// Changes an offscreen picture's size; a window's follows the window.
    void Resize(glm::ivec2 size);
    /// Samples per pixel of the picture: 1, or 4 when multisampled.
    int Samples() const;
    /// Makes the context current on this thread.
    void MakeCurrent();
    /// The GL framebuffer that holds the picture (0 for a window's).
    unsigned PictureFramebuffer() const;
    /// Whether the driver takes textures compressed in square ASTC blocks of this many texels a side (4, 5, 6, 8,
    /// 10 or 12; any other size is not a square ASTC block and answers false).
    bool SupportsAstc(int blockSize) const;

private:
    struct State;
    explicit GraphicsDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};
