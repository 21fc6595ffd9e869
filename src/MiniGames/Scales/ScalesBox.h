#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Sequence.h"
#include "Items/Boxes/TargetBox.h"

#include <limits>

class UiImage;
class UiRect;

/// The scale that goods are dragged onto. Every good weighs according to its size; an arrow on a bar shows the
/// weight against the window from the target weight to the target plus a small random allowance. The scale
/// completes at the first weight inside the window. Past the window the arrow blinks and the scale is over weight.
class ScalesBox : public TargetBox {
public:
    /// The target weight of an order that carries none.
    static constexpr float DefaultTargetWeight = 5;
    static constexpr float ArrowTime = 0.3f; ///< seconds of the arrow's move
    static constexpr float BlinkScale = 1.2f;
    static constexpr float BlinkTime = 0.3f; ///< seconds of each half of a blink
    /// World units added downwards to the pull of a collected good.
    static constexpr float SuckDown = 5;
    /// Goods weigh in tenths, but a sum of them strays from the tenth it makes by rounding: the window's ends are
    /// met within this much, far below the tenth the bar can show.
    static constexpr float WeightTolerance = 0.001f;

    static void Describe(Fields<ScalesBox>& fields);

    /// Raised with the new value each time Overweight changes.
    Event<bool> OverweightChanged;

    bool Overweight() const { return _overweight; }
    /// Raises OverweightChanged when the value differs.
    void SetOverweight(bool overweight);
    float TargetWeight() const { return _targetWeight; }
    /// Also draws the window's upper end and lays the target zone over the bar.
    void SetTargetWeight(float weight);
    /// The top of the window, where the scale goes over weight.
    float MaxTargetWeight() const { return _maxTargetWeight; }
    float Weight() const { return _currentWeight; }
    /// Moves the arrow, blinks past the window, answers with a face and completes inside the window.
    void SetWeight(float weight);
    bool IsTargetHit() const { return IsInWindow(_currentWeight); }
    /// Half the arrow's width in canvas units, measured on first use.
    float HalfArrowWidth();
    /// The bar's width less the arrow's, measured on first use.
    float BarWidth();
    /// The heaviest weight the bar shows.
    float MaxAvailableWeight() const { return _maxAvailableWeight; }

    Vector3 GetSuckingVector() override;
    void OnItemCollected(Item& item) override;
    void RemoveCollectedItem(Item& item) override;
    using TargetBox::InitWith;
    /// The part's goods, and its weight data's target (5 without).
    void InitWith(const CustomersOrder& order) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float Unmeasured = std::numeric_limits<float>::lowest();

    bool IsOver(float weight) const { return weight > _maxTargetWeight + WeightTolerance; }
    bool IsInWindow(float weight) const { return _targetWeight - WeightTolerance <= weight && !IsOver(weight); }

    void OnCollectedItemDragBegan(Item& item, PointerEvent& eventData);
    void OnCollectedItemDragEnded(Item& item, PointerEvent& eventData);

    Ref<UiImage> _arrow;
    Ref<UiRect> _barBack;
    Ref<UiRect> _barTargetZone;
    float _targetWeight = 0;
    float _maxTargetWeight = 0;
    float _currentWeight = 0;
    Sequence _blinkSequence;
    Vector2 _arrowPosition{0};
    float _maxAvailableWeight = 0;
    float _halfArrowWidth = Unmeasured;
    float _barWidth = Unmeasured;
    float _minX = 0;
    float _maxX = 0;
    bool _overweight = false;
};
