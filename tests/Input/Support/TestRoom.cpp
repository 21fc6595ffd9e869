/*
 * Registers the test room as a component that scene objects can carry.
 */
#include "Input/Support/TestRoom.h"

REGISTER_COMPONENT(TestRoom, Component);
