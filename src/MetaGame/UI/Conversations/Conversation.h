#pragma once

#include "MetaGame/UI/Conversations/Message.h"

#include <string>
#include <vector>

/// A few lines that a story step plays by its id ("before-coming").
class Conversation {
public:
    static void Describe(Fields<Conversation>& fields) {
        fields.Remote("_id", &Conversation::_id);
        fields.Remote("_messages", &Conversation::_messages);
    }

    Conversation() = default;
    Conversation(std::string id, std::vector<Message> messages) : _id(std::move(id)), _messages(std::move(messages)) {}

    const std::string& Id() const { return _id; }
    /// In the order they are shown.
    const std::vector<Message>& Messages() const { return _messages; }

private:
    std::string _id;
    std::vector<Message> _messages;
};
