#pragma once

#include "MetaGame/UI/Conversations/ConversationsCollection.h"

#include <string>
#include <vector>

/// One step of a zone's own story: the script that plays it and what is said.
class StoryProgressionStep {
public:
    static void Describe(Fields<StoryProgressionStep>& fields) {
        fields.Remote("_actionId", &StoryProgressionStep::_actionId);
        fields.Remote("_actionConversations", &StoryProgressionStep::_actionConversations);
    }

    const std::string& ActionId() const { return _actionId; }
    const ConversationsCollection& Conversations() const { return _actionConversations; }

private:
    std::string _actionId;
    ConversationsCollection _actionConversations;
};

/// A zone's story steps in the designer's order.
using StoryProgressionStepsCollection = std::vector<StoryProgressionStep>;
