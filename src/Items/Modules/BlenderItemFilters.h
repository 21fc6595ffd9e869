#pragma once

class Item;

/// Which good goes into the blender for a good of an order.
class BlenderItemFilters {
public:
    /// The good itself when it carries colour data of its own; else its half when that does; else nullptr.
    static Item* TryGetItemForBlender(Item& item);
};
