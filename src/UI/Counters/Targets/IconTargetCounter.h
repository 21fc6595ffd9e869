#pragma once

#include "Engine/Ui/Graphics/UiImage.h"
#include "UI/Counters/Targets/QuantityTargetCounter.h"

#include <limits>
#include <optional>

/// A counter that shows a live copy of its good with the number still missing; it bounces on every hit and hides
/// or shows a tick when the target is met.
class IconTargetCounter : public QuantityTargetCounter {
public:
    /// Seconds of the bounce on a hit.
    static constexpr float UIBounceTime = 0.3f;
    /// A nearly-zero scale that the copy grows from; a zero scale would lose its orientation.
    static constexpr Vector3 EpsilonVector{std::numeric_limits<float>::denorm_min()};

    static void Describe(Fields<IconTargetCounter>& fields);

    /// The interface copy of the good, owned by the counter.
    ::Item* ItemIcon() const { return _itemIcon.Get(); }

    using QuantityTargetCounter::InitWith;
    /// item is the good to copy; the copy becomes the counter's good.
    void InitWith(::Item& item, int count, int order) override;
    void Show(float delay) override;

protected:
    void CompleteTarget() override;
    void OnItemCollected(::Item& item) override;
    void OnDestroy() override;

    Ref<Transform> _itemIconRoot;
    Ref<UiImage> _checkMark;
    bool _hideOnComplete = true;

private:
    Ref<::Item> _itemIcon;
    std::optional<Vector3> _iconRootScale;
};
