#pragma once

#include "Engine/Ui/Graphics/UiImage.h"
#include "Framework/UI/Sprite.h"
#include "UI/Counters/Targets/ContainerCounterBackgroundBase.h"

#include <vector>

/// Counters of one container cycle through the designer's backdrops in their order.
class ContainerCounterVariousBackground : public ContainerCounterBackgroundBase {
public:
    static void Describe(Fields<ContainerCounterVariousBackground>& fields);

    /// Needs at least one backdrop; without any it logs an error and leaves the image as it is.
    void InitWith(int counterOrder) override;

private:
    Ref<UiImage> _backgroundImage;
    std::vector<ZorvTools::UI::Sprite> _backgrounds;
};
