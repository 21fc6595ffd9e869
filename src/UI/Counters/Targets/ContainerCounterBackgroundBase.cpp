/*
 * Registers the abstract backdrop part as the base that concrete backdrops name.
 */
#include "UI/Counters/Targets/ContainerCounterBackgroundBase.h"

REGISTER_COMPONENT(ContainerCounterBackgroundBase, Component);
