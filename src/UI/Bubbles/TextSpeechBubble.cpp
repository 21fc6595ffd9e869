/*
 * Sets the quote through the localized text component; the coloured Init sets the same text, then
 * tints letters and bubble. Showing and hiding come from SpeechBubble.
 */
#include "UI/Bubbles/TextSpeechBubble.h"

REGISTER_COMPONENT(TextSpeechBubble, SpeechBubble);

void TextSpeechBubble::Describe(Fields<TextSpeechBubble>& fields) {
    fields.Add("_text", &TextSpeechBubble::_text);
    fields.Add("_localizedText", &TextSpeechBubble::_localizedText);
}

void TextSpeechBubble::Init(const std::string& text) {
    _localizedText->SetText(text, true);
}

void TextSpeechBubble::Init(const std::string& text, Color textColor, Color backColor) {
    Init(text);
    _text->SetColor(textColor);
    SetBackgroundColor(backColor);
}
