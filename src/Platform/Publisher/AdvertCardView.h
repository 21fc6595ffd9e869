#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <map>

class AdvertCard;
class Text;
class UiRect;

/// The advert card on screen: a full-screen overlay canvas at the publisher's draw order that covers the game and
/// takes every touch, with the honest placeholder label, the advert's kind and placement, the seconds left and a
/// close button. It reads the pointers itself, so the close button works while the game's pointer events are
/// switched off. The publisher stand-in makes one for each card it shows and destroys it when the card ends.
class AdvertCardView : public Component {
public:
    /// Builds the card's tree as a root object kept across scenes, drawn at the given canvas order.
    static AdvertCardView& Show(const AdvertCard& card, int drawOrder);

    /// The close button's rectangle, in game-screen pixels.
    UiRect& CloseButton() const;
    /// The text that counts the seconds down.
    Text& Countdown() const;

protected:
    void OnUpdate() override;

private:
    /// Whether a pointer that lifted at the point had gone down on the close button and lifted over it.
    bool IsOnCloseButton(Vector2 screenPoint) const;

    Ref<UiRect> _closeButton;
    Ref<Text> _countdown;
    std::map<int, bool> _pressedOnClose; ///< by pointer id (0 the mouse): whether its press began on the button
    bool _mouseWasHeld = false;
};
