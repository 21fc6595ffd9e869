/*
 * Keeps a running weight of the goods on the scale and shows it against a target window.
 * Collecting a good adds its weight and starting to drag it off subtracts it, both through
 * SetWeight, which moves the arrow, handles the blink and the overweight flag, and completes the
 * box. OnCreate fixes the bar's range from the settings and OnStart measures the arrow's travel,
 * which SetWeight needs to place the arrow. SetTargetWeight draws the window on the same range.
 */
#include "MiniGames/Scales/ScalesBox.h"

#include "Data/Orders/CustomersOrder.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Items/Item.h"
#include "Items/Modules/Data/WeightDataModule.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "MiniGames/Scales/CustomersOrderWeightData.h"
#include "Utilities/Extensions/NumericExtensions.h"
#include "Utilities/Extensions/VectorExtensions.h"

REGISTER_COMPONENT(ScalesBox, TargetBox);

namespace {

UiRect* RectOf(UiImage* image) {
    return image ? dynamic_cast<UiRect*>(&image->GetTransform()) : nullptr;
}

void ShowEmoji(bool positive) {
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current()) {
        if (positive)
            announcer->ShowPositiveEmoji(0);
        else
            announcer->ShowNegativeEmoji(0);
    }
}

} // namespace

void ScalesBox::Describe(Fields<ScalesBox>& fields) {
    fields.Add("_arrow", &ScalesBox::_arrow);
    fields.Add("_barBack", &ScalesBox::_barBack);
    fields.Add("_barTargetZone", &ScalesBox::_barTargetZone);
}

void ScalesBox::OnCreate() {
    TargetBox::OnCreate();
    const GameSettings& settings = GameSettings::RequireInstance();
    // The heaviest target plus the largest allowance, so the window of any target within the
    // settings' range fits on the bar.
    _maxAvailableWeight = settings.TargetWeightRange().y + settings.WeightApproximation().y;
}

void ScalesBox::OnStart() {
    TargetBox::OnStart();
    if (UiRect* arrow = RectOf(_arrow.Get())) {
        if (const UiRect* bar = arrow->ParentRect()) {
            const Rect rect = bar->GetRect();
            // The arrow is placed by its centre, so its travel stops half its width short of each
            // end of the bar.
            _minX = rect.Min().x + HalfArrowWidth();
            _maxX = rect.Max().x - HalfArrowWidth();
        }
        _arrowPosition = arrow->AnchoredPosition();
    }
    // Comes last because the arrow's end point is worked out from the limits and the height read
    // above.
    SetWeight(0);
}

void ScalesBox::OnDestroy() {
    // The blink loops without end and the arrow's move reads and writes its rect at each step, so
    // both are stopped before the base class tears down.
    _blinkSequence.Kill();
    if (UiImage* arrow = _arrow.Get()) {
        Tweens::Kill(arrow);
        Tweens::Kill(&arrow->GetTransform());
    }
    TargetBox::OnDestroy();
}

void ScalesBox::SetOverweight(bool overweight) {
    if (_overweight == overweight)
        return;
    // Stored before the event is raised, so a handler that asks Overweight() gets the new value.
    _overweight = overweight;
    OverweightChanged.Raise(overweight);
}

float ScalesBox::HalfArrowWidth() {
    // The marker is a value no width can have, so a measured 0, as with no arrow, is also kept and
    // not measured again.
    if (_halfArrowWidth == Unmeasured) {
        const UiRect* arrow = RectOf(_arrow.Get());
        _halfArrowWidth = arrow ? arrow->GetRect().width / 2 : 0;
    }
    return _halfArrowWidth;
}

float ScalesBox::BarWidth() {
    if (_barWidth == Unmeasured) {
        const UiRect* arrow = RectOf(_arrow.Get());
        const UiRect* bar = _barBack.Get();
        _barWidth = (bar ? bar->GetRect().width : 0) - (arrow ? arrow->GetRect().width : 0);
    }
    return _barWidth;
}

void ScalesBox::SetTargetWeight(float weight) {
    using Quib::Extensions::Map;
    const GameSettings& settings = GameSettings::RequireInstance();
    _targetWeight = weight;
    // The allowance is drawn anew on each call, so setting the same target twice can give two
    // different windows.
    _maxTargetWeight =
        weight + Quib::Extensions::Cut(Quib::Extensions::RandomBetween(settings.WeightApproximation()), 1);
    UiRect* zone = _barTargetZone.Get();
    if (!zone)
        return;
    const float allowance = settings.VisualAllowance();
    const float bar = BarWidth();
    const float half = HalfArrowWidth();
    Vector2 min = zone->OffsetMin();
    // Half the arrow is added because weight 0 puts its centre there. With a bar of 200, a range
    // of 10, a half width of 10 and an allowance of 2, weight 5 gives 100 + 10 - 2 = 108.
    min.x = Map(weight, 0, _maxAvailableWeight, 0, bar) + half - allowance;
    zone->SetOffsetMin(min);
    Vector2 max = zone->OffsetMax();
    // Counted back from the right edge, hence negative: with the same numbers and a window top of
    // 6 it is 2 + 120 - 200 - 10 = -88. On a full width of 220 that edge lies at 132, which is 120
    // + 10 + 2.
    max.x = allowance + Map(_maxTargetWeight, 0, _maxAvailableWeight, 0, bar) - bar - half;
    zone->SetOffsetMax(max);
}

void ScalesBox::SetWeight(float weight) {
    const float previous = _currentWeight;
    if (UiImage* image = _arrow.Get()) {
        if (UiRect* arrow = RectOf(image)) {
            // The move and the blink both carry the image as their id, so this kill reaches both;
            // a scale still over weight gets its blink back below.
            Tweens::Kill(image);
            const Vector2 end(Quib::Extensions::Map(weight, 0, _maxAvailableWeight, _minX, _maxX), _arrowPosition.y);
            Ref<UiRect> rect = arrow;
            Tweens::To(
                arrow, [rect] { return rect->AnchoredPosition(); },
                [rect](Vector2 position) { rect->SetAnchoredPosition(position); }, end, ArrowTime)
                .SetEase(Ease::OutBack)
                .SetUpdate(true)
                .SetId(image);
        }
    }
    if (IsOver(weight)) {
        // A blink that is still active is left alone, so repeated changes past the window do not
        // stack several on one arrow.
        if (!_blinkSequence.IsActive())
            if (UiImage* image = _arrow.Get()) {
                Transform& arrow = image->GetTransform();
                _blinkSequence = Sequence::Create();
                _blinkSequence.Append(TweenScale(arrow, BlinkScale, BlinkTime).SetEase(Ease::InOutSine))
                    .Append(TweenScale(arrow, 1, BlinkTime).SetEase(Ease::InOutSine))
                    .SetLoops(-1)
                    .SetUpdate(true)
                    .SetId(image);
            }
        SetOverweight(true);
        // Past the window only a rise counts as a mistake. Taking a good off earns a positive face
        // even if the scale stays too heavy: with a top of 5.3, going from 7 to 6 is praised.
        if (weight > previous) {
            ZorvTools::VibrationManager::PlayVibration(ZorvTools::VibrationType::Failed);
            ShowEmoji(false);
        } else {
            ShowEmoji(true);
        }
    } else {
        // The blink can be stopped at any size between 1 and BlinkScale, so the arrow is put back
        // to its normal size.
        if (UiImage* image = _arrow.Get())
            image->GetTransform().SetLocalScale(Vector3(1));
        _blinkSequence.Kill();
        SetOverweight(false);
        // Praise is for adding weight or for coming back from over the top. Taking a good off a
        // scale that was not over shows no face, and neither does an empty scale.
        if (weight > 0 && (previous < weight || IsOver(previous)))
            ShowEmoji(true);
    }
    _currentWeight = weight;
    // An empty scale never completes: the start sets the weight to 0, which may come before the target is known.
    if (weight > 0 && IsInWindow(weight) && Enabled())
        CompleteCollection();
}

Vector3 ScalesBox::GetSuckingVector() {
    return TargetBox::GetSuckingVector() + Vector3(0, -SuckDown, 0);
}

void ScalesBox::OnItemCollected(Item& item) {
    // The base call may end the life of the scale or the good, so both are watched and checked
    // before their members are used.
    Ref<ScalesBox> self(this);
    Ref<Item> collected(&item);
    TargetBox::OnItemCollected(item);
    if (!self || !collected)
        return;
    SetWeight(_currentWeight + WeightDataModule::GetItemWeight(item));
    // Removing first keeps one subscription per good even when it is collected again; a second one
    // would subtract its weight twice at the next drag.
    item.DragBegan.Remove(this, &ScalesBox::OnCollectedItemDragBegan);
    item.DragEnded.Remove(this, &ScalesBox::OnCollectedItemDragEnded);
    item.DragBegan.Add(this, &ScalesBox::OnCollectedItemDragBegan);
    item.DragEnded.Add(this, &ScalesBox::OnCollectedItemDragEnded);
}

void ScalesBox::OnCollectedItemDragBegan(Item& item, PointerEvent&) {
    // The weight goes as soon as the drag begins, while the good stays in the collected list until
    // the drag ends.
    SetWeight(_currentWeight - WeightDataModule::GetItemWeight(item));
    if (_scaleCollectiblesTo > 0) {
        Transform& transform = item.GetTransform();
        // A shrink still running is brought to its end first, so the division starts from the
        // final size: with a factor of 0.5, a good at 0.5 returns to 1.
        Tweens::Complete(&transform);
        transform.SetLocalScale(transform.LocalScale() / _scaleCollectiblesTo);
    }
}

void ScalesBox::OnCollectedItemDragEnded(Item& item, PointerEvent&) {
    RemoveCollectedItem(item);
}

void ScalesBox::RemoveCollectedItem(Item& item) {
    item.DragBegan.Remove(this, &ScalesBox::OnCollectedItemDragBegan);
    item.DragEnded.Remove(this, &ScalesBox::OnCollectedItemDragEnded);
    // The weight is not touched here, since the start of the drag has already taken it off.
    TargetBox::RemoveCollectedItem(item);
}

void ScalesBox::InitWith(const CustomersOrder& order) {
    TargetBox::InitWith(order);
    // An order without data and one with data of another type both give null, and so the default
    // target.
    const auto* data = dynamic_cast<const CustomersOrderWeightData*>(order.AdditionalData().get());
    SetTargetWeight(data ? data->TargetWeight : DefaultTargetWeight);
}
