/*
 * Draws the advert placeholder over the game and watches for presses on its close button. Show
 * builds the whole tree once, from the canvas and backdrop to the panel with its texts and button,
 * and keeps hold of only the two parts needed later. OnUpdate then asks PublisherSdk for the
 * current advert, refreshes the seconds and follows touches and the mouse itself. A completed
 * press goes back through the sdk; the view never ends the card directly.
 */
#include "Platform/Publisher/AdvertCardView.h"

#include "Engine/Core/RunState.h"
#include "Engine/Input/Controls.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/SvgPicture.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"
#include "Platform/Publisher/AdvertCard.h"
#include "Platform/Publisher/PublisherSdk.h"

#include <cmath>
#include <fmt/format.h>

REGISTER_COMPONENT(AdvertCardView, Component);

namespace {

constexpr int InterfaceLayer = 5;
const Color Cocoa = Color::FromHex("#5B3A29");

/// A calm screen that hides the game: a cream-to-sky wash with faint bubbles.
constexpr const char* BackdropSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="270" height="480">
  <defs>
    <linearGradient id="wash" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="480">
      <stop offset="0" stop-color="#A9DCF9"/>
      <stop offset="1" stop-color="#7CC8F5"/>
    </linearGradient>
  </defs>
  <rect width="270" height="480" fill="url(#wash)"/>
  <circle cx="30" cy="60" r="26" fill="#FFFFFF" fill-opacity="0.18"/>
  <circle cx="235" cy="120" r="40" fill="#FFFFFF" fill-opacity="0.14"/>
  <circle cx="60" cy="420" r="48" fill="#FFFFFF" fill-opacity="0.12"/>
  <circle cx="220" cy="400" r="22" fill="#FFFFFF" fill-opacity="0.18"/>
</svg>)svg";

/// The card: a soft shadow under a cream face with a wood rim.
constexpr const char* PanelSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" data-slice="64">
  <rect x="6" y="14" width="188" height="184" rx="56" fill="#5B3A29" fill-opacity="0.22"/>
  <rect x="4" y="4" width="192" height="186" rx="56" fill="#E2A866"/>
  <rect x="12" y="12" width="176" height="168" rx="48" fill="#FFF4E0"/>
</svg>)svg";

/// The title's ribbon: a fat sun-coloured band with a darker lip and a gloss.
constexpr const char* RibbonSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" data-slice="70 70 80 70">
  <defs>
    <linearGradient id="shine" gradientUnits="userSpaceOnUse" x1="0" y1="14" x2="0" y2="84">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0.08"/>
    </linearGradient>
  </defs>
  <rect x="4" y="22" width="192" height="174" rx="60" fill="#5A3E9E"/>
  <rect x="4" y="4" width="192" height="172" rx="60" fill="#7B4FC9"/>
  <rect x="22" y="14" width="156" height="70" rx="35" fill="url(#shine)"/>
</svg>)svg";

/// A round coral close button with a white cross.
constexpr const char* CloseSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <circle cx="100" cy="110" r="88" fill="#C9503F"/>
  <circle cx="100" cy="98" r="88" fill="#FF7A6B"/>
  <ellipse cx="100" cy="54" rx="56" ry="26" fill="#FFFFFF" fill-opacity="0.3"/>
  <path d="M70 68 L130 128 M130 68 L70 128" stroke="#5B3A29" stroke-opacity="0.35" stroke-width="30" stroke-linecap="round" transform="translate(0 6)"/>
  <path d="M70 68 L130 128 M130 68 L70 128" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round"/>
</svg>)svg";

/// The badge that holds the seconds left.
constexpr const char* BadgeSvg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <circle cx="100" cy="106" r="92" fill="#5B3A29" fill-opacity="0.18"/>
  <circle cx="100" cy="98" r="92" fill="#9FE3C8"/>
  <ellipse cx="100" cy="52" rx="58" ry="30" fill="#FFFFFF" fill-opacity="0.35"/>
</svg>)svg";

/// The card's pictures, drawn once a run.
struct CardPictures {
    // Keyed by the address of the SVG constant, not by its text, so a picture has to be asked for
    // through the same constant to be found again.
    std::map<const char*, Ref<Texture>> drawn;
};
RunStatic<CardPictures> pictures;

// Gives the picture for an SVG, drawing it when the entry is empty. The size is not part of the
// key: a second request with another width or height gets the texture already drawn, so each
// constant should be used at one size.
Ref<Texture> Picture(const char* svg, int width, int height) {
    // A reference into the map, so the assignment below fills the entry itself.
    Ref<Texture>& texture = pictures->drawn[svg];
    if (!texture) {
        Image image = RasterizeSvg(svg, width, height);
        SpreadColourIntoClear(image);
        Texture& made = Assets::Create<Texture>(std::move(image), "Advert Card");
        made.SetFilter(TextureFilter::Mipmapped);
        texture = &made;
    }
    return texture;
}

// Both anchors are the same point, so the rect keeps the given size whatever its parent's size,
// and position is an offset from that point. An anchor of {0.5, 1} hangs it from the middle of the
// parent's top edge, {0.5, 0} from the middle of the bottom.
UiRect& Place(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, std::string name) {
    UiRect& rect = UiRect::Create(std::move(name), &parent);
    rect.Owner().SetLayer(InterfaceLayer);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

UiImage& AddImage(UiRect& rect, Ref<Texture> texture, ImageKind kind = ImageKind::Simple) {
    UiImage& image = rect.Owner().AddComponent<UiImage>();
    image.SetTexture(texture);
    image.SetKind(kind);
    return image;
}

// Markup is off, so words such as a placement name appear exactly as they are. The texts take no
// touches.
Text& AddText(UiRect& rect, std::string words, float size, Color color) {
    Text& text = rect.Owner().AddComponent<Text>();
    text.SetUsesMarkup(false);
    text.SetText(std::move(words));
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(Alignment::Center);
    text.SetWraps(true);
    text.SetTakesTouches(false);
    return text;
}

// Rounds up, so 1.3 seconds left shows 2. The small subtraction absorbs float error from adding up
// frames: 1.00005 shows 1 and not 2. The lower bound keeps the badge at 1 through the last moment,
// so 0 is never shown.
std::string SecondsText(float secondsLeft) {
    return fmt::format("{}", std::max(1, int(std::ceil(secondsLeft - 1e-4f))));
}

} // namespace

// The card is only read while the tree is built and no reference to it is kept; OnUpdate fetches
// the current one each frame. Parts are placed relative to the panel, so moving or resizing the
// panel carries them along.
AdvertCardView& AdvertCardView::Show(const AdvertCard& card, int drawOrder) {
    UiRect& root = UiRect::Create("Advert Card");
    root.Owner().SetLayer(InterfaceLayer);
    Canvas& canvas = root.Owner().AddComponent<Canvas>();
    canvas.SetOrder(drawOrder);
    World::Current().KeepAcrossScenes(root.Owner());
    AdvertCardView& view = root.Owner().AddComponent<AdvertCardView>();

    // The backdrop takes every touch on the screen, so nothing beneath the card gets one.
    UiRect& backdrop = Place(root, Vector2(0.5f), {0, 0}, GameScreen::Size(), "Backdrop");
    // The 270 by 480 drawing is rasterized at twice its size and then stretched over the screen.
    AddImage(backdrop, Picture(BackdropSvg, 540, 960));

    // The kind changes only the wording of the title and the hint; the layout is the same for
    // both.
    bool rewarded = card.Kind() == AdvertKind::Rewarded;
    UiRect& panel = Place(root, Vector2(0.5f), {0, -20}, {900, 1180}, "Card");
    // A 200 by 200 picture covers 900 by 1180 here. Slicing stretches its middle and leaves the
    // round corners undistorted.
    AddImage(panel, Picture(PanelSvg, 200, 200), ImageKind::Sliced);

    UiRect& ribbon = Place(panel, {0.5f, 1.0f}, {0, 10}, {660, 180}, "Ribbon");
    AddImage(ribbon, Picture(RibbonSvg, 200, 200), ImageKind::Sliced);
    UiRect& title = Place(ribbon, Vector2(0.5f), {0, 10}, {620, 130}, "Title");
    AddText(title, rewarded ? "Rewarded advert" : "Advert", 76, Color::White).SetOutline(7, Cocoa);

    UiRect& label = Place(panel, {0.5f, 1.0f}, {0, -290}, {760, 220}, "Label");
    AddText(label, std::string(AdvertCard::Label), 60, Cocoa);

    UiRect& badge = Place(panel, Vector2(0.5f), {0, -40}, {320, 320}, "Badge");
    AddImage(badge, Picture(BadgeSvg, 320, 320)).SetTakesTouches(false);
    UiRect& seconds = Place(badge, Vector2(0.5f), {0, 12}, {300, 220}, "Seconds");
    // Filled from the card at once, so the number is right even before the first update.
    Text& countdown = AddText(seconds, SecondsText(card.SecondsLeft()), 170, Color::White);
    countdown.SetOutline(9, Cocoa);

    UiRect& hint = Place(panel, {0.5f, 0.0f}, {0, 260}, {760, 140}, "Hint");
    AddText(hint, rewarded ? "Stay to the end to earn the reward" : "The game goes on in a moment", 50, Cocoa);
    UiRect& placement = Place(panel, {0.5f, 0.0f}, {0, 140}, {760, 70}, "Placement");
    AddText(placement, card.Placement(), 38, Cocoa.WithAlpha(0.6f));

    UiRect& close = Place(panel, {1.0f, 1.0f}, {-40, -150}, {150, 150}, "Close Button");
    // No click handler is attached: OnUpdate compares presses with this rect, so its position and
    // size are also the area that can be pressed.
    AddImage(close, Picture(CloseSvg, 150, 150));

    // OnUpdate and the accessors work through these two, so they are set before the view is handed
    // out.
    view._closeButton = &close;
    view._countdown = &countdown;
    return view;
}

// Must be called only while the button exists, as the reference is followed without a check.
UiRect& AdvertCardView::CloseButton() const {
    return *_closeButton;
}

Text& AdvertCardView::Countdown() const {
    return *_countdown;
}

// Tests the button's whole square, edges included, so the corners outside the round picture count
// too. With corners at (100, 200) and (250, 350), the point (250, 200) is on the button and (251,
// 200) is not.
bool AdvertCardView::IsOnCloseButton(Vector2 screenPoint) const {
    const UiRect* close = _closeButton.Get();
    if (!close)
        return false;
    std::array<Vector3, 4> corners = close->WorldCorners();
    // Corners 0 and 2 are used as opposite ones; taking the minimum and maximum makes it
    // irrelevant which of them is the lower.
    Vector2 low = glm::min(Vector2(corners[0]), Vector2(corners[2]));
    Vector2 high = glm::max(Vector2(corners[0]), Vector2(corners[2]));
    return screenPoint.x >= low.x && screenPoint.y >= low.y && screenPoint.x <= high.x && screenPoint.y <= high.y;
}

// Does nothing when no advert is current; the view does not take itself down here.
void AdvertCardView::OnUpdate() {
    PublisherSdk* sdk = World::Current().GetSystem<PublisherSdk>();
    AdvertCard* card = sdk ? sdk->CurrentAdvert() : nullptr;
    if (!card)
        return;
    // Done before the controls are looked up, so the number keeps running when there are none.
    if (Text* countdown = _countdown.Get())
        countdown->SetText(SecondsText(card->SecondsLeft()));

    Controls* controls = Controls::Find();
    if (!controls)
        return;
    // A press counts when it goes down on the button and lifts over it, as a button's click does.
    bool closing = false;
    // Each finger's starting place is remembered under its id. One that goes down on the button
    // and slides off before lifting does not close the card, nor does one that starts elsewhere
    // and slides on. An id with no remembered start reads as false.
    for (const TouchSlot& touch : controls->Touches()) {
        int id = touch.PointerId();
        if (touch.phase == FingerPhase::Began)
            _pressedOnClose[id] = IsOnCloseButton(touch.position);
        else if (touch.phase == FingerPhase::Ended)
            closing = closing || (_pressedOnClose[id] && IsOnCloseButton(touch.position));
        // Forgotten once the finger is up, however the touch ended, so a later touch with the same
        // id starts afresh.
        if (!touch.IsDown())
            _pressedOnClose.erase(id);
    }
    // The mouse reports only whether it is held, so going down and lifting are found by comparing
    // with the last update. Its start is kept under key 0, and a missing position counts as off
    // the button.
    bool mouseHeld = controls->MouseHeld();
    std::optional<Vector2> mouse = controls->MousePosition();
    if (mouseHeld && !_mouseWasHeld)
        _pressedOnClose[0] = mouse && IsOnCloseButton(*mouse);
    else if (!mouseHeld && _mouseWasHeld) {
        closing = closing || (_pressedOnClose[0] && mouse && IsOnCloseButton(*mouse));
        _pressedOnClose.erase(0);
    }
    // Stored after both comparisons, which need the previous value.
    _mouseWasHeld = mouseHeld;
    // Left until all input has been read, so several lifts in one frame ask for one close and the
    // card is not used afterwards. The sdk cannot be null here, because the card came from it.
    if (closing)
        sdk->CloseAdvert();
}
