#pragma once

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Collider.h"
#include "MiniGames/UIContainerType.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

class Item;
class ItemsGenerator;
class SimpleTapModule;
class Table;
class TargetBox;
class Transform;

/// One mini-game of an order part. The level flow makes a new one for every part and every restart and calls its
/// steps in order: PrepareInput, PrepareLevelToStart, StartLevel, LevelStarted, RunNextStage while its boxes
/// complete, then PrepareLevelToEnd or AbortLevel. A kind overrides only the steps that differ.
class BaseLevel : public Object {
public:
    /// Where a result box waits under the boxes' root, out of every camera's sight.
    static constexpr Vector3 OrderFakeBoxPosition{-3, -2.5f, -30};

    BaseLevel();

    /// The kind's name in analytics.
    virtual std::string TrackingName() const = 0;
    virtual UIContainerType UIType() const { return _uiType; }
    virtual void SetUIType(UIContainerType type) { _uiType = type; }
    /// Seconds between the last completed box and the end of the part.
    virtual float DelayInTheEnd() const { return 1; }
    /// Whether the result box is made when the camera reaches the customer rather than when the part ends.
    virtual bool FinalOrderGenerationDelayed() const { return false; }
    virtual int FinalOrderItemsCount() const { return 7; }
    /// Whether the result box's goods are scattered through a volume rather than dropped from one point.
    virtual bool DistributeFakeOrderItems() const { return true; }
    /// Local pose of the closed result box's lid; rotation in Euler degrees.
    virtual Vector3 LidPosition() const { return Vector3(0); }
    virtual Vector3 LidRotation() const { return Vector3(0, -90, 0); }
    /// Vertical shift of the result box on the well-done screen.
    virtual float ResultScreenOrderOffsetY() const { return 0; }

    /// Runs before the part's table and boxes are loaded.
    virtual void PrepareInput() {}
    virtual void PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes);
    /// Runs when play begins, before the camera moves to the table.
    virtual void StartLevel(Table& table, std::span<const Ref<TargetBox>> targetBoxes) {}
    /// Runs once the camera has reached the table and the heads-up display is up.
    virtual void LevelStarted();
    virtual void PrepareLevelToEnd();
    /// A closed box of the order's kind under boxesRoot, at OrderFakeBoxPosition.
    virtual TargetBox& CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order);
    /// A generator over the box initialised with FinalOrderItemsCount goods drawn from targetSamples; its goods get
    /// a copy of samplesMaterial.
    virtual Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                  std::span<const Ref<Item>> targetSamples,
                                                                  const PhysicsMaterial& samplesMaterial);
    /// Whether the level moves to a next stage, and whether the heads-up display must be built anew for it.
    virtual std::pair<bool, bool> RunNextStage(Table& table, std::span<const Ref<TargetBox>> targetBoxes,
                                               const CustomersOrder& order);
    /// Makes a generated good tapped instead of dragged, flying into the first box that wants it.
    virtual void ReConfigureItemWithTap(Item& item);
    virtual void TrackStart();
    /// Runs when the player leaves a running level.
    virtual void AbortLevel() {}

    /// The result box of the order, filled by a generator of its own.
    TargetBox& GetBoxForCustomer(const CustomersOrder& order, Transform& boxesRoot,
                                 const PhysicsMaterial& samplesMaterial);
    /// Holds the result box's goods still where they lie.
    void FreezeFinalOrderItems();
    Ref<ItemsGenerator> CreateFinalOrderGenerator(TargetBox& box, const PhysicsMaterial& samplesMaterial);
    void OnItemGenerated(Item& item);
    /// Closes the current stage in analytics, then shows the stage interstitial; once it is over runs
    /// interstitialCallback (may be empty) and reports the new stage.
    void RunNextStageInternal(const std::string& stageName, Callback<> interstitialCallback);
    void TrackComplete();
    void TrackFail();

    /// The targetSamples in order while more goods are wanted than there are samples, then the rest at random
    /// without repeats.
    static std::vector<Ref<Item>> DrawFinalOrderItems(std::span<const Ref<Item>> targetSamples, int count);

    Table* GetTable() const { return _table.Get(); }
    const std::vector<Ref<TargetBox>>& TargetBoxes() const { return _targetBoxes; }
    ItemsGenerator* FinalOrderGenerator() const { return _generator.Get(); }
    bool IsLevelFinished() const { return _isLevelFinished; }

protected:
    /// Lets the tap fly the good, with its collect action, into the first level box that wants it.
    void BindTapToCollect(Item& item, SimpleTapModule& tap);

    Ref<ItemsGenerator> _generator;
    Ref<Table> _table;
    std::vector<Ref<TargetBox>> _targetBoxes;
    UIContainerType _uiType = UIContainerType::Jointed;
    bool _isLevelFinished = false;
};
