#include "MiniGames/Refrigerator/RefrigeratorLevel.h"

#include "Engine/Core/Fields.h"

REGISTER_ENUM(RefrigeratorLevel::GameType, {"Random", 0}, {"Cans", 1}, {"Packs", 2});
