/*
 * Picks one picture from a list by the counter's order and puts its texture and region on the
 * image.
 */
#include "UI/Counters/Targets/ContainerCounterVariousBackground.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

REGISTER_COMPONENT(ContainerCounterVariousBackground, ContainerCounterBackgroundBase);

void ContainerCounterVariousBackground::Describe(Fields<ContainerCounterVariousBackground>& fields) {
    fields.Add("_backgroundImage", &ContainerCounterVariousBackground::_backgroundImage);
    fields.Add("_backgrounds", &ContainerCounterVariousBackground::_backgrounds);
}

void ContainerCounterVariousBackground::InitWith(int counterOrder) {
    UiImage* image = _backgroundImage.Get();
    if (!image)
        return;
    const int count = int(_backgrounds.size());
    // An empty list must leave here, because the remainder below would divide by zero.
    if (count == 0) {
        Log::Error("[ContainerCounterVariousBackground] '{}' has no backgrounds", Owner().Path());
        return;
    }
    // Orders past the end wrap round and negative ones become 0: with 3 backdrops, order 4 gives 4
    // % 3 = 1 and order -1 gives 0.
    const int index = counterOrder >= count ? counterOrder % count : std::max(counterOrder, 0);
    const ZorvTools::UI::Sprite& sprite = _backgrounds[size_t(index)];
    image->SetTexture(sprite.texture);
    image->SetSourceRect(Rect::FromMinMax(sprite.uvMin, sprite.uvMax));
    image->SizeToPicture();
}
