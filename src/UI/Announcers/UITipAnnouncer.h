#pragma once

#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "Items/Pools/TypedFactoryProduct.h"

#include <string>

/// A short floating text that rises and fades, from the scene's tip factory.
class UITipAnnouncer : public TypedFactoryProduct {
public:
    static void Describe(Fields<UITipAnnouncer>& fields);

    /// Shows text as it is (not looked up) at position under parent (its current parent when none), rising after
    /// delay seconds.
    void Initialize(const std::string& text, Vector3 position, Transform* parent, float delay);

    static constexpr float RiseHeight = 120; ///< interface units
    static constexpr float RiseTime = 1; ///< seconds
    static constexpr float FadeDelay = 0.6f; ///< seconds after the rise starts
    static constexpr float FadeTime = 0.4f; ///< seconds
    static constexpr float ReturnDelay = 0.5f; ///< seconds after the fade

private:
    Ref<UiGroup> _canvas;
    Ref<::Text> _text;
};
