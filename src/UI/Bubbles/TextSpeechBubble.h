#pragma once

#include "Engine/Ui/Text/Text.h"
#include "Framework/Localization/LocalizedTextComponent.h"
#include "UI/Bubbles/SpeechBubble.h"

#include <string>

/// The customer's quote: a line of text in a bubble.
class TextSpeechBubble : public SpeechBubble {
public:
    static void Describe(Fields<TextSpeechBubble>& fields);

    /// text is a text key, shown in the player's language.
    void Init(const std::string& text);
    /// The same, with the letters' and the bubble's colours.
    void Init(const std::string& text, Color textColor, Color backColor);

private:
    Ref<::Text> _text;
    Ref<LocalizedTextComponent> _localizedText;
};
