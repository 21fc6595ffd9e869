/*
 * Builds the placeholder banner from a canvas root, two full-width bands stacked up from the
 * bottom edge and a text label over the lower one. AddBand makes both bands; ShowBannerStrip
 * assembles the tree and returns the root object, which the caller destroys to remove everything.
 */
#include "Platform/Publisher/BannerStrip.h"

#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"

namespace {

constexpr int InterfaceLayer = 5;
constexpr float StripHeight = 160.0f; ///< game-screen pixels
constexpr float RimHeight = 8.0f;

UiRect& AddBand(Transform& parent, float bottom, float height, Color color, std::string name) {
    UiRect& band = UiRect::Create(std::move(name), &parent);
    band.Owner().SetLayer(InterfaceLayer);
    // Anchors on both bottom corners with no extra width make the band as wide as its parent. The
    // pivot is on its lower edge, so the strip covers heights 0 to 160 and the rim 160 to 168.
    band.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    band.SetPivot({0.5f, 0.0f});
    band.SetSizeDelta({0.0f, height});
    band.SetAnchoredPosition({0.0f, bottom});
    band.Owner().AddComponent<UiImage>().SetColor(color);
    return band;
}

} // namespace

SceneObject& ShowBannerStrip(int drawOrder) {
    UiRect& root = UiRect::Create("Banner Strip");
    root.Owner().SetLayer(InterfaceLayer);
    root.Owner().AddComponent<Canvas>().SetOrder(drawOrder);
    World::Current().KeepAcrossScenes(root.Owner());
    AddBand(root, 0.0f, StripHeight, Color::FromHex("#FFF4E0"), "Strip");
    AddBand(root, StripHeight, RimHeight, Color::FromHex("#E2A866"), "Rim");

    UiRect& label = UiRect::Create("Label", &root);
    label.Owner().SetLayer(InterfaceLayer);
    label.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    label.SetPivot({0.5f, 0.0f});
    // The width is relative to the parent's, so -60 leaves a margin of 30 on either side of the
    // centred label.
    label.SetSizeDelta({-60.0f, StripHeight});
    Text& text = label.Owner().AddComponent<Text>();
    text.SetUsesMarkup(false);
    text.SetText("Banner placeholder: no real advert is shown");
    text.SetFontSize(44);
    text.SetColor(Color::FromHex("#5B3A29"));
    text.SetAlignment(Alignment::Center);
    text.SetTakesTouches(false);
    return root.Owner();
}
