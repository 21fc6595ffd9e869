/*
 * Routes the Flush phase, pausing and quitting to one shared flush of the stored settings.
 */
#include "Engine/System/SettingsWriter.h"

#include "Engine/System/StoredSettings.h"

namespace {

// HasCurrent comes first because Current throws when nothing is installed.
void FlushIfChanged() {
    if (StoredSettings::HasCurrent() && StoredSettings::Current().IsDirty())
        StoredSettings::Current().Flush();
}

} // namespace

void SettingsWriter::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Flush)
        FlushIfChanged();
}

void SettingsWriter::OnPause(bool paused) {
    if (paused)
        FlushIfChanged();
}

void SettingsWriter::OnQuit() {
    FlushIfChanged();
}
