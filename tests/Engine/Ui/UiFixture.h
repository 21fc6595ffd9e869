#pragma once

#include "../Rendering/RenderFixture.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/InterfaceSystem.h"
#include "Engine/Ui/UiRect.h"

#include <string>

/// A world with a renderer drawing offscreen and helpers for building interface trees in game-screen pixels.
class UiFixture : public RenderFixture {
protected:
    Canvas& AddOverlay(std::string name = "Canvas", int order = 0) {
        UiRect& rect = UiRect::Create(std::move(name));
        rect.Owner().SetLayer(5);
        Canvas& canvas = rect.Owner().AddComponent<Canvas>();
        canvas.SetOrder(order);
        return canvas;
    }

    /// A rectangle pinned to the parent's bottom-left corner at (x, y) with the given size.
    static UiRect& AddRect(Transform& parent, Vector4 area, std::string name = "Box") {
        UiRect& rect = UiRect::Create(std::move(name), &parent);
        rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rect.SetPivot(Vector2(0.0f));
        rect.SetSizeDelta({area.z, area.w});
        rect.SetAnchoredPosition({area.x, area.y});
        return rect;
    }

    static UiImage& AddBox(Transform& parent, Vector4 area, Color color, std::string name = "Box") {
        UiImage& image = AddRect(parent, area, std::move(name)).Owner().AddComponent<UiImage>();
        image.SetColor(color);
        return image;
    }

    /// The picture's pixel at a game-screen point.
    static glm::u8vec4 ScreenPixel(const Image& picture, Vector2 point) {
        Vector2 window = GameScreen::ScreenToWindow(point);
        int x = std::clamp(int(window.x), 0, picture.width - 1);
        int y = std::clamp(picture.height - 1 - int(window.y), 0, picture.height - 1);
        return picture.Pixel(x, y);
    }

    static glm::u8vec4 Rgba(Color color) {
        return {uint8_t(std::lround(color.r * 255)), uint8_t(std::lround(color.g * 255)),
                uint8_t(std::lround(color.b * 255)), uint8_t(std::lround(color.a * 255))};
    }
};
