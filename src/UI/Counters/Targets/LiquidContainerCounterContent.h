#pragma once

#include "Engine/Ui/Graphics/UiImage.h"
#include "UI/Counters/Targets/ContainerCounterContentBase.h"

/// The liquid of a drink, drawn as the catalogue's picture for the good over the counter's cup.
class LiquidContainerCounterContent : public ContainerCounterContentBase {
public:
    static void Describe(Fields<LiquidContainerCounterContent>& fields);

    /// Needs the catalogue's interface picture of item; without one it logs an error and shows nothing.
    void InitWith(Item& item) override;
    void Show(float delay) override;

protected:
    void OnDestroy() override;

private:
    Ref<UiImage> _contentImage;
};
