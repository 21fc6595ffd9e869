#pragma once

#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"

#include <memory>

/// Stored settings in a temporary folder while it lives. Made a base before the world, it outlives the world, which
/// saves the game state as it ends.
class TempStoredSettings {
public:
    TempStoredSettings() { StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path())); }
    ~TempStoredSettings() { StoredSettings::SetCurrent(nullptr); }
    TempStoredSettings(const TempStoredSettings&) = delete;
    TempStoredSettings& operator=(const TempStoredSettings&) = delete;

private:
    TempFolder folder;
};
