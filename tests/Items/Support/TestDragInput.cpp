#include "Items/Support/TestDragInput.h"

REGISTER_COMPONENT(TestDragInput, Component);
REGISTER_COMPONENT(TestPlayCamera, Component);
