/*
 * Shows the catalogue's picture for a good on an image and bounces it in. InitWith must run before
 * Show: it sets texture, region and size and leaves the image at scale 0, from which Show grows
 * it.
 */
#include "UI/Counters/Targets/LiquidContainerCounterContent.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"

REGISTER_COMPONENT(LiquidContainerCounterContent, ContainerCounterContentBase);

namespace {

constexpr float BounceScale = 1.2f;
constexpr float BounceDuration = 0.6f; ///< seconds

} // namespace

void LiquidContainerCounterContent::Describe(Fields<LiquidContainerCounterContent>& fields) {
    fields.Add("_contentImage", &LiquidContainerCounterContent::_contentImage);
}

void LiquidContainerCounterContent::InitWith(Item& item) {
    UiImage* image = _contentImage.Get();
    if (!image)
        return;
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // A missing catalogue is treated like a missing picture: both end in the error below.
    const ItemAddition* addition = library ? library->UiItemAdditionFor(item.Id()) : nullptr;
    if (!addition) {
        Log::Error("[LiquidContainerCounterContent] no interface picture for '{}'", item.Name());
        image->Owner().SetActive(false);
        return;
    }
    // An earlier good without a picture may have switched the image off, so it is switched on
    // again here.
    image->Owner().SetActive(true);
    image->SetTexture(addition->icon.texture);
    image->SetSourceRect(Rect::FromMinMax(addition->icon.uvMin, addition->icon.uvMax));
    // Pivot, picture size and the catalogue's offset apply only where the transform is a UiRect;
    // with another transform the picture keeps its size and place.
    if (auto* rect = dynamic_cast<UiRect*>(&image->GetTransform())) {
        // Our pictures are drawn about their centre.
        rect->SetPivot(Vector2(0.5f));
        image->SizeToPicture();
        rect->SetAnchoredPosition(rect->AnchoredPosition() + addition->offset);
    }
    // Keeps the picture unseen until Show, whose delay may leave a gap after set-up.
    image->GetTransform().SetLocalScale(Vector3(0));
}

void LiquidContainerCounterContent::Show(float delay) {
    if (UiImage* image = _contentImage.Get()) {
        // Ends a bounce still running or waiting, so that two tweens do not write the same scale.
        Tweens::Kill(&image->GetTransform());
        ZorvTools::Extensions::DOBounceSimple(image->GetTransform(), BounceScale, BounceDuration, delay);
    }
}

void LiquidContainerCounterContent::OnDestroy() {
    // The bounce works on the image's transform, so it is ended by that transform and not by this
    // component.
    if (UiImage* image = _contentImage.Get())
        Tweens::Kill(&image->GetTransform());
}
