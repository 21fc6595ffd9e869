#pragma once

#include "Items/Tables/SingleGeneratorTable.h"

class SushiCircleGenerator;

/// The sushi counter: its one generator fills every plate of the belt, the order's pieces and others besides.
class SushiCircleTable : public SingleGeneratorTable {
public:
    static void Describe(Fields<SushiCircleTable>& fields);

    /// trashCount is replaced by what fills the remaining plates.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Whether the generator still wanted the piece; a wanted one is counted off.
    bool CheckItem(Item& item);
    /// Whether a tap on the piece was already let through.
    bool IsTaken(const Item& item) const;
    SushiCircleGenerator* Generator() const;
};
