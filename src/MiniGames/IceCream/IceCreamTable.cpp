/*
 * Pairs the table setups with their names and numbers, which jump from 4 to 10.
 */
#include "MiniGames/IceCream/IceCreamTable.h"

#include "Engine/Core/Fields.h"

REGISTER_ENUM(IceCreamTable::SetupType, {"Random", 0}, {"OldEight", 1}, {"Insects", 2}, {"Trash", 3}, {"Sweets", 4},
              {"HorrorTrash", 10});
