#pragma once

class Item;

/// Switching a good between dragging and tapping, and the rounding and capping of rewards and prices.
namespace QuillExtensions {

/// With canDrag the good follows the finger; without, a tap hits it towards the camera. The modules either way
/// needs are added when missing.
void SetDraggable(Item& item, bool canDrag);
/// The multiple of n nearest to value, a tie going to the even multiple; 0 for an n of 0.
int RoundTo(float value, int n);
/// max when max is above 0 and value above it; value otherwise.
inline int ClampMaxIfNotZero(int value, int max) {
    return max > 0 && value > max ? max : value;
}

} // namespace QuillExtensions
