#pragma once

#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "Items/Pools/TypedFactoryProduct.h"

#include <string>
#include <vector>

/// A happy or sad face that pops up, rises and vanishes over a good move or a bad one. Faces come from the
/// scene's emoji factory; the static members make them.
class UIEmojiAnnouncer : public TypedFactoryProduct {
public:
    static void Describe(Fields<UIEmojiAnnouncer>& fields);

    /// Several happy faces when the settings allow them, else one, on the heads-up display's emoji layer.
    static void ShowPositiveEmoji(float delay);
    /// 1 to the settings' count of happy faces, each 0.1 s after the one before.
    static void CreatePositiveEmojis(float delay);
    static void ShowNegativeEmoji(float delay);
    /// count happy faces under parent, each delayBetween seconds after the one before.
    static void CreatePositiveEmojis(Vector3 position, Transform* parent, int count, float delay, float delayBetween);
    static UIEmojiAnnouncer* CreatePositiveEmojiAnnouncer(Vector3 position, Transform* parent, float delay);
    static UIEmojiAnnouncer* CreateNegativeEmojiAnnouncer(Vector3 position, Transform* parent, float delay);
    /// A face of type idx, or nullptr when faces are switched off or there is no factory or no such type. Under a
    /// rectangle the face lands at a random point of it; elsewhere at position. Without a parent, the heads-up
    /// display's emoji layer.
    static UIEmojiAnnouncer* Create(int idx, bool isPositive, Vector3 position, Transform* parent, float delay);

    static constexpr float RiseHeight = 240; ///< interface units
    static constexpr float RiseTime = 1.5f; ///< seconds
    static constexpr float PopStepTime = 0.1f; ///< seconds of each step of the pop
    static constexpr float VanishDelay = 0.85f; ///< seconds after the face appears
    static constexpr float VanishTime = 0.2f; ///< seconds
    static constexpr float ReturnDelay = 0.6f; ///< seconds after vanishing
    static constexpr float BetweenFaces = 0.1f; ///< seconds between several happy faces

private:
    void Initialize(bool isPositive, Vector3 position, Transform* parent, float delay);

    Ref<UiGroup> _canvas;
    /// The face, drawn as a glyph of the colour emoji font.
    Ref<::Text> _emoji;
    /// Faces to pick from, each one emoji.
    std::vector<std::string> _positiveImages;
    std::vector<std::string> _negativeImages;
};
