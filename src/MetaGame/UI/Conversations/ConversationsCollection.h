#pragma once

#include "MetaGame/UI/Conversations/Conversation.h"

#include <algorithm>
#include <string_view>
#include <vector>

/// The conversations of a zone, story step or progression step, in designer order.
using ConversationsCollection = std::vector<Conversation>;

/// The first conversation of that exact id, or nullptr.
inline const Conversation* GetConversation(const ConversationsCollection& conversations, std::string_view id) {
    auto found = std::ranges::find(conversations, id, &Conversation::Id);
    return found == conversations.end() ? nullptr : &*found;
}
