#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Ui/Text/Text.h"
#include "Framework/Localization/LocalizedTextComponent.h"

#include <optional>
#include <string>
#include <vector>

/// One big phrase in the middle of the screen that pops in and, unless told to stay, fades away again: praise
/// after a good move, a groan after a bad one, or a standing instruction.
class Announcer : public Component {
public:
    static void Describe(Fields<Announcer>& fields);

    Color GoodOutlineColor() const { return _goodOutlineColor; }
    Color BadOutlineColor() const { return _badOutlineColor; }

    /// The text of key; time > 0 hides it time + 0.4 seconds later, otherwise it stays until Hide. The outline
    /// takes the good colour unless another is given.
    void Show(const std::string& key, float time, std::optional<Color> outlineColor = std::nullopt);
    /// A random good phrase for a moment.
    void ShowGood();
    /// A random good phrase until Hide.
    void ShowGoodInfinite();
    /// A random bad phrase for a moment.
    void ShowBad();
    /// Shrinks and fades the phrase away, then switches the announcer off.
    void Hide();
    /// enable moves the announcer to positionOffset, remembering where it stood; false moves it back.
    void SetupPositionOverride(bool enable, Vector2 positionOffset = {});

    static constexpr float ShowTime = 0.4f; ///< seconds of the pop-in
    static constexpr float ShowMaxScale = 1.2f;
    static constexpr float HideTime = 0.2f; ///< seconds
    static constexpr float OutlineDelay = 0.1f; ///< seconds after the pop-in starts
    static constexpr float OutlineTime = 0.2f; ///< seconds
    static constexpr float MomentTime = 0.8f; ///< seconds a good or bad phrase stays before hiding

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The key's text in the player's language; an empty key empties the text.
    void SetPhrase(const std::string& key);
    /// A random key of keys, or an empty one when there is none.
    static std::string RandomKey(const std::vector<std::string>& keys);
    void SetOutline(float width, Color color);
    /// Tweens the outline's alpha and width together over time seconds, after delay seconds.
    void TweenOutline(float alpha, float width, float time, float delay, Ease ease);

    Ref<::Text> _text;
    /// Puts the phrases into the text in the player's language and font; without it the text gets the looked-up
    /// phrase alone.
    Ref<LocalizedTextComponent> _localizedText;
    /// The text whose outline grows in after the phrase; usually the phrase's own text. Optional.
    Ref<::Text> _outline;
    Color _goodOutlineColor = Color::FromHex("#5CCB4F");
    Color _badOutlineColor = Color::FromHex("#FF7A6B");
    std::vector<std::string> _good;
    std::vector<std::string> _bad;

    float _outlineWidth = 0; ///< the designer's outline width, in canvas units
    Color _outlineColor = Color::Clear;
    Vector2 _oldPosition{0};
    RoutineHandle _pendingHide;
};
