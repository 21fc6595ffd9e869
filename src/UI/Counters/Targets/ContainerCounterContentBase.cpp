/*
 * Registers the abstract content part as the base that concrete contents name.
 */
#include "UI/Counters/Targets/ContainerCounterContentBase.h"

REGISTER_COMPONENT(ContainerCounterContentBase, Component);
