#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The keys the game reacts to; every other key arrives as Unknown.
enum class Key { Unknown, Escape, Back, Enter, Space, Backspace, Tab, Up, Down, Left, Right, W, A, S, D, Backquote };

/// One thing that happened to the window or on it since the last pump.
struct PlatformEvent {
    enum class Type {
        Quit,
        FocusGained,
        FocusLost,
        Minimised,
        Restored,
        Resized,
        PointerDown,
        PointerMove, ///< the mouse moves whether or not its button is held; a touch only while it is down
        PointerUp,
        KeyDown,
        KeyUp,
    };

    Type type = Type::Quit;
    int finger = 0; ///< pointer events: 0 is the mouse, touches take the lowest free number from 1
    glm::vec2 position{}; ///< pointer events: drawable pixels from the bottom left; the mouse gives pixel centres
    glm::ivec2 size{}; ///< Resized: the new drawable size in pixels
    Key key = Key::Unknown; ///< key events
    bool repeat = false; ///< KeyDown: sent again by the keyboard's auto-repeat
};

/// How to open the window.
struct WindowOptions {
    std::optional<glm::ivec2> size; ///< pixels; by default a portrait window fitted to the desktop
    bool fullscreen = false;
    std::string title = "Quillory";
};

/// The game's one window, with an OpenGL ES 3.0 context that is current on the thread that opened it.
class Window {
public:
    /// Opens the window; throws std::runtime_error with a one-line reason when there is no display or no context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the picture in pixels, which on a dense screen exceeds the window's size in points.
    glm::ivec2 DrawableSize() const;
    /// Samples per pixel of the picture: 4 where the driver allows, else 0.
    int Multisamples() const;
    /// The platform's own window, for the renderer to draw into.
    void* NativeHandle() const;
    /// Shows what was drawn since the last swap.
    void Swap();
    /// Collects what happened since the last pump; the list stays valid until the next pump.
    std::span<const PlatformEvent> PumpEvents();

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    std::vector<PlatformEvent> _events;
    std::vector<std::optional<std::int64_t>> _touches; ///< the platform's finger id for each of our numbers from 1
    int _multisamples = 0;
    bool _minimised = false;
};

/// Fills the current context's whole drawable with one colour, each channel 0..1 as written to the screen.
void ClearDrawable(glm::vec3 color);
