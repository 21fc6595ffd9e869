#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

/// A rectangle of whole pixels from the bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The portrait screen that the game sees, 1080 x 1920 pixels with the origin at the bottom left, whatever the
/// window's size. The picture is drawn at the window's resolution, centred and letterboxed.
class GameScreen {
public:
    static constexpr int Width = 1080;
    static constexpr int Height = 1920;

    static Vector2 Size() { return {float(Width), float(Height)}; }
    /// The window's drawable pixels; the game screen's own size while there is no window.
    static glm::ivec2 WindowSize();
    /// Set by the renderer each frame, and by the application when the window changes size.
    static void SetWindowSize(glm::ivec2 size);
    /// Where the game screen lies in the window.
    static PixelRect Letterbox();
    /// Letterbox for a window of the given size.
    static PixelRect LetterboxFor(glm::ivec2 windowSize);
    /// Window pixels (bottom-left origin, as pointer events give them) to game screen pixels; points in the bars
    /// map outside 0..Width or 0..Height.
    static Vector2 WindowToScreen(Vector2 windowPoint);
    static Vector2 ScreenToWindow(Vector2 screenPoint);

    /// The part of the game screen, in its pixels, that no notch or rounded corner covers: the whole screen on
    /// a desktop window.
    static Rect SafeArea();
    /// Set by the platform, or by a test standing in for a phone; clipped to the screen.
    static void SetSafeArea(Rect area);
};
