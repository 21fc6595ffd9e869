#pragma once

#include "Engine/Scene/SceneObject.h"

/// Builds the banner's placeholder: a strip along the bottom of the game screen, honestly labelled, on an overlay
/// canvas at the given order, as a root object kept across scenes. Like a real banner it takes the touches that
/// land on it. Destroying the object takes it away.
SceneObject& ShowBannerStrip(int drawOrder);
