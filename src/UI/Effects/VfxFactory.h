#pragma once

#include "Items/Pools/TypedFactory.h"
#include "UI/Effects/VfxTyped.h"

/// The scene's maker and keeper of short effects, by type index; returned effects wait under it.
class VfxFactory : public TypedFactory<VfxFactory, VfxTyped> {};
