/*
 * Pairs each liquid kind with its name and number, and describes the three fields of a liquid's
 * effects record.
 */
#include "MiniGames/Drinks/LiquidItemAssets.h"

REGISTER_ENUM(LiquidType, {"Empty", -1}, {"Water", 0}, {"Cola", 1}, {"Lemon", 2}, {"Orange", 3}, {"FreshOrange", 4});

void LiquidItemAssets::Describe(Fields<LiquidItemAssets>& fields) {
    fields.Add("_liquidType", &LiquidItemAssets::_liquidType);
    fields.Add("_dropsVfx", &LiquidItemAssets::_dropsVfx);
    fields.Add("_spillVfx", &LiquidItemAssets::_spillVfx);
}
