/*
 * Switches an item between its drag modules and its tap module, and rounds a value to a multiple
 * of a step.
 */
#include "Items/Utilities/QuillExtensions.h"

#include "Engine/Math/Scalar.h"
#include "Items/Actions/CameraHitAction.h"
#include "Items/InputModules/DoActionTapInvoker.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "Items/Item.h"
#include "Items/Modules/GrabHitModule.h"

namespace QuillExtensions {

void SetDraggable(Item& item, bool canDrag) {
    DragWithinRoomModule& drag = item.GetRequiredModule<DragWithinRoomModule>();
    GrabHitModule& grabHit = item.GetRequiredModule<GrabHitModule>();
    DoActionTapInvoker& tap = item.GetRequiredModule<DoActionTapInvoker>();
    drag.SetEnabled(canDrag);
    grabHit.SetEnabled(canDrag);
    // The tap takes the opposite of the flag, so dragging and tapping are never both on after the
    // call.
    tap.SetEnabled(!canDrag);
    if (!canDrag)
        tap.SetAction(&item.GetRequiredModule<CameraHitAction>());
}

int RoundTo(float value, int n) {
    if (n == 0)
        return 0;
    const float q = value / float(n);
    // The tie rule shows with n = 10: 25 gives 2.5, then 2, then 20, while 35 gives 3.5, then 4,
    // then 40.
    return RoundToInt(q) * n;
}

} // namespace QuillExtensions
