#pragma once

#include "Items/Tables/SingleGeneratorTable.h"

class DonutGenerator;
class DonutResultBox;
class DonutTutorialTableModule;

/// The donut counter: one generator threads the order's donuts onto a layout of bolts, and the result box the
/// customer takes stands ready beside it. Its hint walks the player through the first move.
class DonutTable : public SingleGeneratorTable {
public:
    static void Describe(Fields<DonutTable>& fields);

    DonutResultBox* ResultBox() const { return _resultBox.Get(); }
    /// The generator as a donut generator; nullptr before InitWith.
    DonutGenerator* GetDonutGenerator() const { return _donutGenerator.Get(); }

    /// The order's donuts only, without fillers.
    void InitWith(std::span<const Ref<Item>> targetItems, int trashCount) override;
    /// Always the first-move hint, made on the first call.
    TutorialTableModule* TutorialModule() override;
    DonutTutorialTableModule* GetTutorialModule();
    /// The current layout's first bolt and its first bolt that starts empty.
    TutorialTargets GetTutorialTargets() override;

private:
    Ref<DonutResultBox> _resultBox;
    Ref<DonutGenerator> _donutGenerator;
};
