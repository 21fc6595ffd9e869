/*
 * Registers both test components, whose classes are defined wholly in headers.
 */
#include "Items/Support/TestDragInput.h"
#include "Items/Support/TestPlayCamera.h"

REGISTER_COMPONENT(TestDragInput, Component);
REGISTER_COMPONENT(TestPlayCamera, Component);
