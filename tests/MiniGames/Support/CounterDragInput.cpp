/*
 * Registers CounterDragInput with the engine as a kind of Component.
 */
#include "MiniGames/Support/CounterDragInput.h"

REGISTER_COMPONENT(CounterDragInput, Component);
