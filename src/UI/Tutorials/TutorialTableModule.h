#pragma once

#include "Engine/Core/Object.h"

class Item;
class TableWithTutorial;
class Transform;

/// The in-level hint of one table: points the player at the next good the boxes need and its box, hides as soon as
/// the player acts, and comes back after each collection. A plain object owned by its table; its waiting steps run
/// as routines of the table's component.
class TutorialTableModule : public Object {
public:
    explicit TutorialTableModule(TableWithTutorial& table);

    /// The owning table; nullptr once it is gone.
    TableWithTutorial* GetTable() const;

    /// Called for every good one of the table's generators makes.
    virtual void InitGeneratedItem(Item& item) = 0;
    /// Shows the next hint once the level is in progress.
    virtual void ScheduleTutorial() = 0;
    /// from is the good's transform, to the box's; firstDelay in seconds, for a gesture not done before.
    virtual void ShowTutorial(Transform& from, Transform& to, float firstDelay) = 0;
    /// Hides the hint, and cancels one still waiting for its delay.
    virtual void HideTutorial() = 0;

private:
    Ref<TableWithTutorial> _table;
};
