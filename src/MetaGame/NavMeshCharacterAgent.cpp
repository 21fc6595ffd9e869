/*
 * Registers the agent as a component without behaviour of its own.
 */
#include "MetaGame/NavMeshCharacterAgent.h"

REGISTER_COMPONENT(NavMeshCharacterAgent, Component);
