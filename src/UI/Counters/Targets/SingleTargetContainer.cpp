/*
 * Registers the one-piece counter, which counts through TakeHit, not its box's event.
 */
#include "UI/Counters/Targets/SingleTargetContainer.h"

REGISTER_COMPONENT(SingleTargetContainer, IconTargetCounter);
