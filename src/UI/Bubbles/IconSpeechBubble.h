#pragma once

#include "UI/Bubbles/SpeechBubble.h"
#include "UI/Views/ItemSpriteOption.h"

class Item;

/// The good the customer asks for, in a bubble.
class IconSpeechBubble : public SpeechBubble {
public:
    static void Describe(Fields<IconSpeechBubble>& fields);

    /// item is the catalogue's template of the good; force3D shows a live copy even where a flat icon exists.
    void Init(Item& item, bool force3D);

private:
    Ref<ItemSpriteOption> _iconPlacement;
};
