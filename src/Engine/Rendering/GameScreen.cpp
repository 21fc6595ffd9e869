/*
 * Maps between the window's pixels and a fixed-size game screen that is scaled to fit and centred.
 * The window size and safe area are kept for the run; the letterbox is computed afresh from the
 * window size on each call, so conversions follow a resize at once.
 */
#include "Engine/Rendering/GameScreen.h"

#include "Engine/Core/RunState.h"

namespace {

struct ScreenState {
    glm::ivec2 windowSize{GameScreen::Width, GameScreen::Height};
    Rect safeArea{0.0f, 0.0f, float(GameScreen::Width), float(GameScreen::Height)};
};

RunStatic<ScreenState> state;

} // namespace

glm::ivec2 GameScreen::WindowSize() {
    return state->windowSize;
}

void GameScreen::SetWindowSize(glm::ivec2 size) {
    // At least one pixel a side, even for a minimised window.
    state->windowSize = glm::max(size, glm::ivec2(1));
}

Rect GameScreen::SafeArea() {
    return state->safeArea;
}

// Clamps edges rather than sizes, so an area partly off the screen keeps its visible part, and a
// negative size becomes zero.
void GameScreen::SetSafeArea(Rect area) {
    const float left = glm::clamp(area.x, 0.0f, float(Width));
    const float bottom = glm::clamp(area.y, 0.0f, float(Height));
    const float right = glm::clamp(area.x + area.width, left, float(Width));
    const float top = glm::clamp(area.y + area.height, bottom, float(Height));
    state->safeArea = {left, bottom, right - left, top - bottom};
}

PixelRect GameScreen::Letterbox() {
    return LetterboxFor(WindowSize());
}

PixelRect GameScreen::LetterboxFor(glm::ivec2 windowSize) {
    glm::ivec2 window = glm::max(windowSize, glm::ivec2(1));
    // The smaller ratio lets both sides fit; the other side gets the bars.
    double scale = std::min(double(window.x) / Width, double(window.y) / Height);
    int width = std::clamp(int(std::lround(Width * scale)), 1, window.x);
    int height = std::clamp(int(std::lround(Height * scale)), 1, window.y);
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

// Points in the bars land outside the screen's range, for example below 0; they are not clamped.
Vector2 GameScreen::WindowToScreen(Vector2 windowPoint) {
    PixelRect box = Letterbox();
    return {(windowPoint.x - float(box.x)) * float(Width) / float(box.width),
            (windowPoint.y - float(box.y)) * float(Height) / float(box.height)};
}

Vector2 GameScreen::ScreenToWindow(Vector2 screenPoint) {
    PixelRect box = Letterbox();
    return {float(box.x) + screenPoint.x * float(box.width) / float(Width),
            float(box.y) + screenPoint.y * float(box.height) / float(Height)};
}
