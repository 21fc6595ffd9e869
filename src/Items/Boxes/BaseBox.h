#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Math/Guid.h"
#include "Engine/Math/Vector.h"
#include "Items/ItemModule.h"

#include <cstdint>
#include <optional>
#include <vector>

class ActionModule;
class Collider;
class Transform;

/// Flags telling the heads-up display how to show a box's targets.
enum class UiOptions : int32_t {
    None = 0,
    ShowAllItems = 1,
    ShowItemsSequentially = 2,
    HorrorCounters = 8,
    HideAllItems = 16,
    LiquidsCounters = 32,
    ShowProgressBar = 256,
    ShowHorrorBackground = 512,
    JointedAnimations = 65536,
    JointedLiquids = 65568, ///< JointedAnimations together with LiquidsCounters
    Default = 1,
};

/// A container on a good that collects goods against a list of GUIDs, one entry per unit still wanted. A good
/// released inside its trigger (or, for a box that catches by itself, any good landing in it) is collected when
/// wanted: marked, parented to the box, pulled in and rescaled; one that is not wanted is thrown out. When no unit
/// is left the box completes and switches itself off. The trigger is a collider of the box's own body.
class BaseBox : public ItemModule {
public:
    enum class CollectingAttemptResult : int32_t { AlreadyCollected = -1, NotCollected = 0, Collected = 1 };

    /// Units per second at which a collected good is pulled in.
    static constexpr float SuckForce = 6;
    /// Units per second at which a wrong good is thrown out.
    static constexpr float ThrowForce = 5;
    /// Seconds during which a good being thrown out ignores further throws.
    static constexpr float ThrowGuardTime = 0.5f;
    /// Seconds of the rescaling of a collected good.
    static constexpr float ScaleTime = 0.4f;
    /// The layer of goods that have left play inside a box.
    static constexpr int CollectedItemsLayer = 16;

    static void Describe(Fields<BaseBox>& fields);

    /// Raised once when the last unit is collected, before that good's ItemCollected.
    Event<> TargetCompleted;
    Event<> TargetFailed;
    Event<Item&> ItemCollected;

    /// The good inside the trigger that a release or an automatic catch considers; empty when none.
    Ref<Item> ProcessingItem;
    /// One GUID per unit still to collect, in target order; absent until the box is first given its targets.
    std::optional<std::vector<Guid>> CollectibleIds;

    int ItemsTarget() const { return int(_itemSamples.size()); }
    /// Units still wanted; all of them while the box has no targets yet.
    int ItemsLeft() const { return CollectibleIds ? int(CollectibleIds->size()) : ItemsTarget(); }
    int ItemsCollected() const { return ItemsTarget() - ItemsLeft(); }
    const std::vector<Ref<Item>>& TargetItems() const { return _itemSamples; }
    const std::optional<std::vector<Guid>>& TargetLeftIds() const { return CollectibleIds; }
    /// In collection order.
    const std::vector<Ref<Item>>& CollectedItems() const { return _collectedItems; }
    /// Factor on a collected good's scale; 0 or less leaves goods at their size.
    float CollectiblesScale() const { return _scaleCollectiblesTo; }
    /// World units above the box at which flying goods are let go into it.
    float CollectableHeight() const { return _collectableHeight; }
    bool AutoCatchItems() const { return _autoCatchItems; }
    void SetAutoCatchItems(bool autoCatch) { _autoCatchItems = autoCatch; }
    ActionModule* OnCompleteInteraction() const { return _onCompleteInteraction.Get(); }

    virtual UiOptions TargetsUiOptions() const { return UiOptions::ShowAllItems; }

    /// New targets, one unit per entry (a good listed twice is wanted twice); forgets what was collected.
    virtual void InitWith(std::vector<Ref<Item>> items);
    /// Replaces the targets for the next stage and keeps what was collected; absent leaves the box wanting nothing.
    /// Throws std::logic_error on a box that was never given targets.
    void UpdateWithNewItems(const std::optional<std::vector<Ref<Item>>>& items);
    /// Collects a good that reached the box by other means, without any check.
    void SimulateCollectionOf(Item& item);
    /// Tries to collect ProcessingItem. showEmoji is true for a release over the box, false for a catch; kinds of
    /// boxes answer it with a face.
    virtual CollectingAttemptResult TryCollect(bool showEmoji);
    /// Throws ProcessingItem out in the next frame, unless a throw of it is still going on.
    virtual void ThrowItemOut();
    /// Pulls ProcessingItem towards the box and rescales it.
    virtual void SuckItemIn();
    /// The place inside the box where a flying good should land; none in the base, so the box's own place is used.
    virtual Transform* GetTargetTransformForItem(Item& item) { return nullptr; }
    /// From ProcessingItem to the box, in world units; zero without one.
    virtual Vector3 GetSuckingVector();
    /// Whether the box still wants a unit of this good.
    virtual bool IsCollectibleItem(Item& item);
    virtual void OnItemCollected(Item& item);
    /// Raises ItemCollected only.
    void InvokeItemCollected(Item& item);
    /// Marks the good collected, records it and takes one unit of its GUID; with changeParent the good moves under
    /// the box, keeping its world pose.
    virtual void AddCollectedItem(Item& item, bool changeParent);
    /// Undoes a collect of this very good: a unit of its GUID is wanted again and it leaves the box.
    virtual void RemoveCollectedItem(Item& item);
    /// Stops drawing every collected good.
    void HideCollectedItems();
    /// Switches the box off, wants nothing more, raises TargetCompleted and runs the completion action.
    virtual void CompleteCollection();
    void InvokeTargetFailedEvent();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Whether the play input mode of the designer settings is tapping.
    static bool IsTapInputMode();

    bool _autoCatchItems = false;
    Vector3 _throwItemsVector{0}; ///< in the box's space
    float _scaleCollectiblesTo = 1;
    Ref<ActionModule> _onCompleteInteraction;
    std::vector<Ref<Item>> _itemSamples;
    float _collectableHeight = 1.2f;
    bool _disableCollectedItems = true;
    std::vector<Ref<Item>> _collectedItems;

private:
    /// Whether a collection of ProcessingItem was tried since it entered.
    bool _isProcessingItemTried = false;
    void OnItemReleased(Item& item, PointerEvent& eventData);
    void Throw(Ref<Item> item);
};
