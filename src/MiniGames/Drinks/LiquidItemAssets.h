#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/Drinks/LiquidType.h"

/// The effects of one liquid: the drops it falls in and the splash it spills with, both templates.
struct LiquidItemAssets {
    LiquidType _liquidType = LiquidType::Empty;
    Ref<SceneObject> _dropsVfx;
    Ref<SceneObject> _spillVfx;

    static void Describe(Fields<LiquidItemAssets>& fields);
};
