/*
 * Hides the hint on a drag, leaving the saved FirstDragInput flag unchanged.
 */
#include "UI/Tutorials/MultipleDragTutorialTableModule.h"

void MultipleDragTutorialTableModule::OnItemDragBegan(Item&, PointerEvent&) {
    HideTutorial();
}
