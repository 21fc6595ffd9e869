#pragma once

#include "Engine/Scene/Component.h"

/// The map's navigation agent of a walking character. The characters keep a reference to it; its walking comes
/// with the map.
class NavMeshCharacterAgent : public Component {};
