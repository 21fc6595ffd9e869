/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's event queue into the engine's own
 * events. The constructor picks a video driver, starts SDL video and then creates window and
 * context as a pair, trying multisampling first and plain rendering second. After that, PumpEvents
 * drains the queue into one reused list, converting mouse points and touch shares into drawable
 * pixels counted from the bottom left. Touch numbers and the minimised flag live on between pumps,
 * so a finger or a minimised window is followed across frames.
 */
#include "Engine/System/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>

// Defined here so that the header can hold the window without including SDL. Both pointers are
// owned by Window and released in its destructor, or in the constructor when opening fails.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {

constexpr float DesktopShare = 0.85f; ///< of the usable desktop, for the default window
constexpr int RequestedSamples = 4;

// Reads SDL's last error at the moment of the call, so build it before any further SDL call that
// could replace the message.
std::runtime_error SdlFailure(const char* what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Needs SDL video to be running, since it asks for the first display. Height is chosen first and
// width follows at 9:16; if that is too wide, width leads instead. A usable area of 1920x1040
// gives 497x884, while 600x1920 would give a width of 918, over the limit of 510, and so becomes
// 510x906.
glm::ivec2 DefaultWindowSize() {
    // These values remain in use if neither display query succeeds.
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    float height = usable.h * DesktopShare;
    float width = height * 9.0f / 16.0f;
    if (width > usable.w * DesktopShare) {
        width = usable.w * DesktopShare;
        height = width * 16.0f / 9.0f;
    }
    // Truncation could reach zero on a tiny area, so each side is kept to at least one.
    return {std::max(1, int(width)), std::max(1, int(height))};
}

// Must run before the window is created, because SDL picks the window's pixel format from these
// attributes.
void RequestContext(int samples) {
    // Starts from SDL's defaults, so a second attempt inherits nothing from the first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

/// Unless a driver was asked for, only drivers that show a window to someone may be chosen; SDL would otherwise fall
/// back to drawing offscreen and the game would run unseen. Wayland is skipped where it cannot be reached, since it
/// prints a complaint of its own.
bool ChooseVisibleDrivers() {
    // A hint that is already set, which includes SDL's environment variable of that name, wins
    // over the filtering below.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return true;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    // An absolute WAYLAND_DISPLAY is a full socket path and works without the runtime folder; a
    // relative one is looked up inside it.
    bool waylandReachable = (runtimeDir && *runtimeDir) || (waylandDisplay && waylandDisplay[0] == '/');
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev" || (name == "wayland" && !waylandReachable))
            continue;
        drivers += drivers.empty() ? "" : ",";
        drivers += name;
    }
    // SDL tries a comma-separated list in order, so its own order of preference is kept. The hint
    // counts only if set before video starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return !drivers.empty();
}

// Scancodes name physical positions, so W, A, S and D stay in the same place on every keyboard
// layout. Several codes may share one key, as both Enter keys do.
constexpr std::pair<SDL_Scancode, Key> KeyTable[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},           {SDL_SCANCODE_GRAVE, Key::Backquote},
};

Key KeyOf(SDL_Scancode code) {
    for (auto [scancode, key] : KeyTable)
        if (scancode == code)
            return key;
    return Key::Unknown;
}

} // namespace

Window::Window(const WindowOptions& options) : _handles(std::make_unique<Handles>()) {
    // The program handles SIGINT and SIGTERM itself, and a touch must not also arrive as a mouse click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!ChooseVisibleDrivers())
        throw std::runtime_error("no display: this build of SDL knows no window system");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlFailure("no display");

    // Has to follow the start of SDL video, because the default size queries the display.
    glm::ivec2 size = options.size.value_or(DefaultWindowSize());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Sample count is fixed with the window's pixel format, so the fallback to 0 builds a new
    // window as well as a new context.
    for (int samples : {RequestedSamples, 0}) {
        RequestContext(samples);
        _handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            size.x, size.y, flags);
        if (_handles->window)
            _handles->context = SDL_GL_CreateContext(_handles->window);
        if (_handles->context) {
            // Stores what the driver granted, which may differ from the number requested.
            SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &_multisamples);
            break;
        }
        if (_handles->window)
            SDL_DestroyWindow(_handles->window);
        // Cleared so that the next attempt never sees the destroyed window.
        _handles->window = nullptr;
    }
    if (!_handles->context) {
        // The message is captured before SDL shuts down, which could change it. Cleanup is done by
        // hand here because a constructor that throws does not run its destructor.
        auto failure = SdlFailure("no OpenGL ES 3.0 window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw failure;
    }
    // The frame pacer keeps the rhythm; waiting for the screen as well would make frames stutter.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    // The context goes before the window it was made for, and the video subsystem goes last.
    SDL_GL_DeleteContext(_handles->context);
    SDL_DestroyWindow(_handles->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_handles->window, &size.x, &size.y);
    return size;
}

int Window::Multisamples() const {
    return _multisamples;
}

// Really an SDL_Window pointer; it stays owned by this object and must not be used after it is
// gone.
void* Window::NativeHandle() const {
    return _handles->window;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_handles->window);
}

std::span<const PlatformEvent> Window::PumpEvents() {
    // Ends the life of the list handed out by the previous pump.
    _events.clear();
    glm::ivec2 drawable = DrawableSize();
    glm::ivec2 points;
    SDL_GetWindowSize(_handles->window, &points.x, &points.y);
    // Points are raised to at least 1, so a window reported with no size does not cause a division
    // by zero.
    glm::vec2 pixelsPerPoint = glm::vec2(drawable) / glm::vec2(glm::max(points, glm::ivec2(1)));
    // Adding a half aims at the middle of the point, and y is flipped. With 800x600 points on a
    // 1600x1200 drawable, the mouse at (0, 0) becomes (1, 1199).
    auto fromPoints = [&](int x, int y) {
        return glm::vec2((x + 0.5f) * pixelsPerPoint.x, drawable.y - (y + 0.5f) * pixelsPerPoint.y);
    };
    // SDL gives touches as shares of the window from the top left, so y = 0.25 on a drawable 1200
    // high becomes 900.
    auto fromShare = [&](float x, float y) { return glm::vec2(x * drawable.x, (1.0f - y) * drawable.y); };
    auto pointer = [&](PlatformEvent::Type type, int finger, glm::vec2 position) {
        _events.push_back({.type = type, .finger = finger, .position = position});
    };
    // Slot index plus one, leaving 0 to mean an unknown finger, so callers can test the result
    // directly.
    auto touchNumber = [&](SDL_FingerID id) {
        for (std::size_t i = 0; i < _touches.size(); ++i)
            if (_touches[i] == id)
                return int(i) + 1;
        return 0;
    };

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            _events.push_back({.type = PlatformEvent::Type::Quit});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                _events.push_back({.type = PlatformEvent::Type::FocusGained});
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                _events.push_back({.type = PlatformEvent::Type::FocusLost});
                break;
            // The flag lets one Minimised and one Restored through in turn; SDL also sends
            // RESTORED when a maximised window returns to normal size, which is not reported.
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!_minimised)
                    _events.push_back({.type = PlatformEvent::Type::Minimised});
                _minimised = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                if (_minimised)
                    _events.push_back({.type = PlatformEvent::Type::Restored});
                _minimised = false;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The converters capture these by reference, so pointer events later in the same
                // pump already use the new size.
                drawable = DrawableSize();
                SDL_GetWindowSize(_handles->window, &points.x, &points.y);
                pixelsPerPoint = glm::vec2(drawable) / glm::vec2(glm::max(points, glm::ivec2(1)));
                _events.push_back({.type = PlatformEvent::Type::Resized, .size = drawable});
                break;
            default:
                break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button counts as a pointer, and mouse events that SDL made from
            // touches are dropped, or one tap would arrive twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer(event.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Type::PointerDown
                                                          : PlatformEvent::Type::PointerUp,
                        0, fromPoints(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer(PlatformEvent::Type::PointerMove, 0, fromPoints(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN: {
            // A finger already being followed keeps its number and sends no second press.
            if (touchNumber(event.tfinger.fingerId) != 0)
                break;
            // Takes the lowest free slot, growing the list only when all are taken. If fingers 1
            // and 2 are down and 1 lifts, the next touch becomes 1 while 2 keeps its number.
            auto free = std::find(_touches.begin(), _touches.end(), std::nullopt);
            if (free == _touches.end())
                free = _touches.insert(free, std::nullopt);
            *free = event.tfinger.fingerId;
            pointer(PlatformEvent::Type::PointerDown, int(free - _touches.begin()) + 1,
                    fromShare(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION:
            if (int number = touchNumber(event.tfinger.fingerId))
                pointer(PlatformEvent::Type::PointerMove, number, fromShare(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int number = touchNumber(event.tfinger.fingerId)) {
                // The slot is emptied, not erased, since erasing would renumber the fingers after
                // it.
                _touches[number - 1].reset();
                pointer(PlatformEvent::Type::PointerUp, number, fromShare(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys outside the table are still reported, as Unknown.
            _events.push_back(
                {.type = event.type == SDL_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp,
                 .key = KeyOf(event.key.keysym.scancode),
                 .repeat = event.key.repeat != 0});
            break;
        default:
            break;
        }
    }
    return _events;
}

// Needs a current context. Depth and stencil are cleared along with the colour, so nothing from
// the previous frame affects later drawing.
void ClearDrawable(glm::vec3 color) {
    glClearColor(color.x, color.y, color.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}
