#pragma once

#include <gtest/gtest.h>

#include "Engine/Rendering/GameScreen.h"

/// Runs a test in a window half the game screen's size, so that gestures are seen converted to window pixels.
class HalfSizeWindowTest : public testing::Test {
protected:
    void SetUp() override { GameScreen::SetWindowSize({GameScreen::Width / 2, GameScreen::Height / 2}); }
    void TearDown() override { GameScreen::SetWindowSize({GameScreen::Width, GameScreen::Height}); }
};
