#pragma once

#include "Engine/Math/Guid.h"
#include "Items/Tables/Table.h"

#include <memory>
#include <utility>

class BaseBox;
class TutorialTableModule;

/// A table that plays with drag or tap input as the settings and its own flags allow, and hears of every good its
/// generators make, so that its hint module can follow them.
class TableWithTutorial : public Table {
public:
    /// The good a hint points at, and its box.
    using TutorialTargets = std::pair<Ref<Transform>, Ref<Transform>>;

    TableWithTutorial();
    ~TableWithTutorial() override;

    /// Whether goods follow the finger: the settings' input mode unless the table does not offer it.
    bool IsDragInputActive() const;
    /// Whether goods are tapped: the settings' input mode unless the table does not offer it.
    bool IsTapInputActive() const;

    virtual bool IsScheduleAnotherTutorialAfterCollecting() const { return true; }
    /// The hint module, decided on the first read from the input mode then in force: a tap hint, a drag hint, or
    /// nullptr for none. Later reads give the same module.
    virtual TutorialTableModule* TutorialModule();
    /// Seconds before the first hint.
    virtual float FirstTutorDelay() const { return 3; }
    /// The first uncollected good of the table that the first unfinished box wants, and that box; each empty when
    /// missing.
    virtual TutorialTargets GetTutorialTargets();
    /// The first of the level's boxes that still wants a good, with the first good it wants; (empty, Guid::Empty)
    /// when every box is complete or no level is running.
    static std::pair<Ref<BaseBox>, Guid> GetTutorialBoxAndTarget();

    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Listens once to every generator's new goods.
    void GeneratorsTutorialInit(std::span<const Ref<Item>> targetItems);
    /// Schedules the next hint when the table has a module.
    void TryShowTutorial();

protected:
    virtual void OnItemGenerated(Item& item);

    std::unique_ptr<TutorialTableModule> TutorialModuleInternal;
    bool IsTutorialInited = false;
};
