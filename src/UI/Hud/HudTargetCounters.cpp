/*
 * Registers the abstract counters type; derived classes supply its behaviour.
 */
#include "UI/Hud/HudTargetCounters.h"

REGISTER_COMPONENT(HudTargetCounters, Component);
