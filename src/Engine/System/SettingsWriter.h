#pragma once

#include "Engine/Scene/World.h"

/// Writes the current stored settings at the end of a frame that changed them, on pause and at exit, so that the
/// game never has to ask.
class SettingsWriter final : public WorldSystem {
public:
    void RunPhase(FramePhase phase) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};
