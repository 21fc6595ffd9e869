#pragma once

/// Advances the game by one frame of realSeconds (already capped) and draws it into the current window.
void RunGameFrame(double realSeconds);
