#pragma once

#include "Items/Tables/Table.h"

/// A table that plays with drag or tap input as the settings and its own flags allow, and hears of every good its
/// generators make, so that the in-level hint can follow them.
class TableWithTutorial : public Table {
public:
    /// Whether goods follow the finger: the settings' input mode unless the table does not offer it.
    bool IsDragInputActive() const;
    /// Whether goods are tapped: the settings' input mode unless the table does not offer it.
    bool IsTapInputActive() const;

    virtual bool IsScheduleAnotherTutorialAfterCollecting() const { return true; }
    /// Seconds before the first hint.
    virtual float FirstTutorDelay() const { return 3; }

    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Listens once to every generator's new goods.
    void GeneratorsTutorialInit(std::span<const Ref<Item>> targetItems);

protected:
    virtual void OnItemGenerated(Item& item) {}
};
