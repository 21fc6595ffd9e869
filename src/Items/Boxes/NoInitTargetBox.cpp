/*
 * Registers the target box that ignores order parts as a component.
 */
#include "Items/Boxes/NoInitTargetBox.h"

REGISTER_COMPONENT(NoInitTargetBox, TargetBox);
