/*
 * Passes the requested item to the icon placement; popping in and shrinking away come from
 * SpeechBubble.
 */
#include "UI/Bubbles/IconSpeechBubble.h"

REGISTER_COMPONENT(IconSpeechBubble, SpeechBubble);

void IconSpeechBubble::Describe(Fields<IconSpeechBubble>& fields) {
    fields.Add("_iconPlacement", &IconSpeechBubble::_iconPlacement);
}

void IconSpeechBubble::Init(Item& item, bool force3D) {
    _iconPlacement->Init(item, force3D);
}
