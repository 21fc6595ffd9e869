/*
 * Pairs a speaker with a localization key rather than finished text; both can be changed remotely,
 * and a Conversation keeps its messages by value.
 */
#pragma once

#include "Engine/Core/Fields.h"
#include "MetaGame/UI/Conversations/MessageSource.h"

#include <string>

/// One line of a conversation.
class Message {
public:
    static void Describe(Fields<Message>& fields) {
        fields.Remote("_source", &Message::_source);
        fields.Remote("_text", &Message::_text);
    }

    Message() = default;
    Message(MessageSource source, std::string text) : _source(source), _text(std::move(text)) {}

    MessageSource Source() const { return _source; }
    /// The localization key of the line.
    const std::string& Text() const { return _text; }

private:
    // A default-constructed message is thus a narrator line with an empty key.
    MessageSource _source = MessageSource::None;
    std::string _text;
};
