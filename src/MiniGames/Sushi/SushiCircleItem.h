#pragma once

#include "Items/Item.h"

/// A piece of sushi that rides the belt.
class SushiCircleItem : public Item {};
