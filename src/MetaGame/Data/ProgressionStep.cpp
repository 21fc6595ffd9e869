/*
 * Parses the content id texts into GUIDs anew on each call, keeping their order and any
 * duplicates.
 */
#include "MetaGame/Data/ProgressionStep.h"

#include "Engine/System/Log.h"

std::vector<Guid> ProgressionStep::ContentIds() const {
    std::vector<Guid> ids;
    for (const std::string& text : _contentIds) {
        if (std::optional<Guid> id = Guid::TryParse(text))
            ids.push_back(*id);
        else
            Log::Warning("[ProgressionStep] The content id \"{}\" of \"{}\" is not a GUID.", text, _objectId);
    }
    return ids;
}
