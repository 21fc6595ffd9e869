/*
 * Drives a real Window through SDL's own event queue and checks what comes out the other side. The
 * Push helpers build raw SDL events and queue them, and Pump then collects the translated
 * PlatformEvents for comparison with a hand-written list. Other tests check the size and pixels of
 * the drawable and the refusal to start without a display. A window has to exist before events are
 * pushed, and the queue is drained once first where the exact list of events matters.
 */
#include "Engine/System/Window.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// These run on the offscreen driver that the test environment selects.
constexpr glm::ivec2 Size{90, 160};

// Copies the events into a vector the test owns, so they can be counted and indexed without
// relying on how long the window keeps its own list.
std::vector<PlatformEvent> Pump(Window& window) {
    auto events = window.PumpEvents();
    return {events.begin(), events.end()};
}

// The event is a union, so only the member that belongs to the type may be filled. The button
// plays no part in a motion event.
void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// SDL gives touch positions as fractions of the window from its top left corner, not as pixels.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

// Sets the scancode only and leaves the key symbol zero, so the translation has to work from the
// scancode.
void PushKey(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat;
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

using Type = PlatformEvent::Type;

TEST(Window, OpensAtTheAskedSizeWithAMultisampledContextAndClears) {
    Window window({.size = Size});
    EXPECT_EQ(window.DrawableSize(), Size);
    EXPECT_EQ(window.Multisamples(), 4);

    // Each channel is a whole number of 255ths, so the bytes read back can be compared exactly:
    // 244 / 255 comes back as 244.
    ClearDrawable({1.0f, 244.0f / 255.0f, 224.0f / 255.0f});
    std::array<unsigned char, 4> pixel{};
    // Read before the swap, because the back buffer's contents are undefined after it.
    glReadPixels(Size.x / 2, Size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<unsigned char, 4>{255, 244, 224, 255}));
    window.Swap();
}

TEST(Window, WithoutASizeIsPortraitAndFitsTheDesktop) {
    Window window({});
    glm::ivec2 size = window.DrawableSize();
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    // The tolerance leaves room for whole pixels: a height of 900 wants a width of 506.25, and 506
    // / 900 is 0.5622 against 0.5625.
    EXPECT_NEAR(double(size.x) / size.y, 9.0 / 16.0, 0.01);
    EXPECT_LE(size.y, usable.h);
    EXPECT_GE(size.y, usable.h * 0.8);
}

TEST(Window, TurnsMouseAndTouchesIntoFingersFromTheBottomLeft) {
    Window window({.size = Size});
    // Drains whatever opening the window queued, so that only the events pushed below are counted.
    Pump(window);
    PushMouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    PushMouse(SDL_MOUSEMOTION, 89, 159);
    // The right button yields no event, and the left finger stays down until the next line.
    PushMouse(SDL_MOUSEBUTTONUP, 89, 159, SDL_BUTTON_RIGHT);
    PushMouse(SDL_MOUSEBUTTONUP, 89, 159);
    PushFinger(SDL_FINGERDOWN, 0, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 9000, 0.0f, 1.0f);
    // No finger with this id went down, so its motion is dropped. Ten events are pushed and eight
    // come out.
    PushFinger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f);
    PushFinger(SDL_FINGERUP, 0, 0.5f, 0.5f);
    // Takes number 1 again, which the lifted finger has just freed, while id 9000 keeps number 2.
    PushFinger(SDL_FINGERDOWN, 77, 1.0f, 0.0f);
    PushFinger(SDL_FINGERMOTION, 9000, 0.2f, 0.5f);

    struct Expected {
        Type type;
        int finger;
        glm::vec2 position;
    };
    // Mouse positions are pixel centres with y turned upwards: row 0 of 160 becomes 159.5 and
    // column 89 becomes 89.5. Touch fractions are scaled instead: (0.5, 0.25) gives 0.5 * 90 = 45
    // and (1 - 0.25) * 160 = 120. The mouse is finger 0, so touches are numbered from 1.
    std::vector<Expected> expected{
        {Type::PointerDown, 0, {0.5f, 159.5f}},  {Type::PointerMove, 0, {89.5f, 0.5f}},
        {Type::PointerUp, 0, {89.5f, 0.5f}},     {Type::PointerDown, 1, {45.0f, 120.0f}},
        {Type::PointerDown, 2, {0.0f, 0.0f}},    {Type::PointerUp, 1, {45.0f, 80.0f}},
        {Type::PointerDown, 1, {90.0f, 160.0f}}, {Type::PointerMove, 2, {18.0f, 80.0f}},
    };
    auto events = Pump(window);
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].finger, expected[i].finger) << i;
        EXPECT_EQ(events[i].position, expected[i].position) << i;
    }
}

TEST(Window, ReportsKeysAndWhatHappensToTheWindowOnce) {
    Window window({.size = Size});
    Pump(window);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true);
    PushKey(SDL_KEYUP, SDL_SCANCODE_AC_BACK);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F7);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The repeated minimise and the repeated restore below must each add nothing, so eleven pushed
    // events give nine.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    auto events = Pump(window);
    std::vector<std::tuple<Type, Key, bool>> seen;
    for (const PlatformEvent& event : events)
        seen.emplace_back(event.type, event.key, event.repeat);
    std::vector<std::tuple<Type, Key, bool>> expected{
        {Type::KeyDown, Key::Escape, false},    {Type::KeyDown, Key::Escape, true},
        {Type::KeyUp, Key::Back, false},        {Type::KeyDown, Key::Unknown, false},
        {Type::FocusLost, Key::Unknown, false}, {Type::Minimised, Key::Unknown, false},
        {Type::Restored, Key::Unknown, false},  {Type::FocusGained, Key::Unknown, false},
        {Type::Quit, Key::Unknown, false},
    };
    EXPECT_EQ(seen, expected);
}

TEST(Window, RefusesToRunUnseenWhenNoWindowSystemIsReachable) {
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "a graphics device here may show a window without a window system";
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(name);
        // An unset variable is kept apart from an empty one, so that the restore below leaves it
        // unset.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    try {
        Window window({.size = Size});
        ADD_FAILURE() << "opened a window with no display";
    } catch (const std::runtime_error& failure) {
        // The prefix is 12 characters long, counting the space after the colon.
        EXPECT_EQ(std::string_view(failure.what()).substr(0, 12), "no display: ") << failure.what();
    }
    // Clears a driver choice made through the hint during this process, so that the restored
    // environment decides for later tests.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    for (const auto& [name, value] : saved)
        if (value)
            setenv(name, value->c_str(), 1);
}

} // namespace
