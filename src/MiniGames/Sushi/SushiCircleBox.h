#pragma once

#include "Engine/Core/Routine.h"
#include "Items/Boxes/TargetBox.h"

#include <vector>

class ExtendedCollectAction;
class SushiCircleConveyor;

/// The sushi box: every piece tapped for it gets the next numbered place of the set for the order's size, four or
/// six, settles there and squashes softly. It never throws a piece back and pulls nothing in.
class SushiCircleBox : public TargetBox {
public:
    /// Seconds of the settling into the place.
    static constexpr float SettleTime = 0.3f;
    /// The squash: its height factor and the seconds of each step.
    static constexpr float SquashHeight = 0.25f;
    static constexpr float SquashWait = 0.3f;
    static constexpr float SquashTime = 0.2f;
    static constexpr float SquashPause = 0.2f;
    static constexpr float UnsquashTime = 0.3f;

    static void Describe(Fields<SushiCircleBox>& fields);

    void ThrowItemOut() override {}
    void SuckItemIn() override {}
    /// The next place of the set for the order's size (the last one once they run out); it becomes the piece's
    /// movement target, and the piece settles there when its flight ends.
    Transform* GetTargetTransformForItem(Item& item) override;
    /// A piece is collected once only.
    void OnItemCollected(Item& item) override;
    void CompleteCollection() override { TargetBox::CompleteCollection(); }

    int PlaceHoldersCount() const { return _placeHoldersCount; }

private:
    const std::vector<Ref<Transform>>& Places() const;
    void OnCollectionEnded(ExtendedCollectAction& action);
    void Settle(Item& item);
    Routine Squash(Ref<Transform> piece);

    std::vector<Ref<Transform>> _placeholders4;
    std::vector<Ref<Transform>> _placeholders6;
    Ref<SushiCircleConveyor> _sushiConveyor;

    int _placeHoldersCount = 0;
};
