/*
 * Passes the application's pause and end on to GameDataManager.
 */
#include "Framework/GameData/GameDataManagerEventsHandler.h"

#include "Engine/Scene/World.h"
#include "Framework/GameData/GameDataManager.h"

namespace ZorvTools {

REGISTER_COMPONENT(GameDataManagerEventsHandler, Component);

void GameDataManagerEventsHandler::OnPause(bool paused) {
    if (!paused)
        return;
    _lastSaveFrame = int64_t(Time::Frame());
    GameDataManager::Instance().SaveAll();
}

void GameDataManagerEventsHandler::OnDestroy() {
    // When this skips, the records' OnApplicationClose is not called either, as only
    // ApplicationClosing leads to it.
    if (_lastSaveFrame == int64_t(Time::Frame()))
        return;
    ApplicationClosing.Raise();
}

} // namespace ZorvTools
