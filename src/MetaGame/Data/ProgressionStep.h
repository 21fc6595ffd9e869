#pragma once

#include "Engine/Math/Guid.h"
#include "MetaGame/UI/Conversations/ConversationsCollection.h"

#include <string>
#include <vector>

/// One step of the shop's global progression: an object to buy, or only a script.
class ProgressionStep {
public:
    static void Describe(Fields<ProgressionStep>& fields) {
        fields.Remote("_objectId", &ProgressionStep::_objectId);
        fields.Remote("_actionId", &ProgressionStep::_actionId);
        fields.Remote("_contentIds", &ProgressionStep::_contentIds);
        fields.Remote("_conversations", &ProgressionStep::_conversations);
    }

    ProgressionStep() = default;
    explicit ProgressionStep(std::string objectId) : _objectId(std::move(objectId)) {}

    /// "zone/object"; empty for a step that is only a script.
    const std::string& ObjectId() const { return _objectId; }
    /// The step's script, or the object's purchase script.
    const std::string& ActionId() const { return _actionId; }
    /// The catalogue goods that the first purchase of the object makes available; texts that are not GUIDs are
    /// left out with a warning.
    std::vector<Guid> ContentIds() const;
    const ConversationsCollection& Conversations() const { return _conversations; }
    /// Experience every step gives.
    int32_t ExperiencePoints() const { return 10; }

private:
    std::string _objectId;
    std::string _actionId;
    std::vector<std::string> _contentIds;
    ConversationsCollection _conversations;
};

/// The progression steps in the designer's order.
using ProgressionStepsCollection = std::vector<ProgressionStep>;
