#pragma once

#include "Engine/Scene/Component.h"

#include <cstdint>

namespace ZorvTools {

/// Hears the application's pause and end for the saved records: a pause writes them all, and the end (this
/// component's destruction) raises ApplicationClosing, unless a pause already wrote them in that same frame.
class GameDataManagerEventsHandler : public Component {
public:
    Event<> ApplicationClosing;

protected:
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    int64_t _lastSaveFrame = -1;
};

} // namespace ZorvTools
