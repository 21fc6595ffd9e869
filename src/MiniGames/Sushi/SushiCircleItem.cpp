/*
 * Registers the sushi piece under its base Item, adding no behaviour of its own.
 */
#include "MiniGames/Sushi/SushiCircleItem.h"

REGISTER_COMPONENT(SushiCircleItem, Item);
