/*
 * Runs the donut sorting puzzle on one stack per bolt, where stack i belongs to _targets[i] and
 * the back of a stack is its top donut. Init clears the state, AddGeneratedItem fills the stacks,
 * and Tapped then moves top donuts until the layout is solved and the box is told. _activeBolt
 * marks the bolt whose top donut is lifted; that donut stays in its stack until it goes to another
 * bolt.
 */
#include "MiniGames/Donuts/DonutTargets.h"

#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"
#include "MiniGames/Donuts/DonutBox.h"
#include "MiniGames/Donuts/DonutTable.h"
#include "UI/Tutorials/DonutTutorialTableModule.h"

#include <algorithm>

REGISTER_COMPONENT(DonutTargets, Component);

void DonutTargets::Describe(Fields<DonutTargets>& fields) {
    fields.Add("_box", &DonutTargets::_box);
    fields.Add("_table", &DonutTargets::_table);
    fields.Add("_lenght", &DonutTargets::_lenght);
    fields.Add("_upHeight", &DonutTargets::_upHeight);
    fields.Add("_targets", &DonutTargets::_targets);
    fields.Add("_targetsEmpty", &DonutTargets::_targetsEmpty);
    fields.Add("_yOffset", &DonutTargets::_yOffset);
}

namespace {

// Gives DonutsOn something to return by reference when the bolt index is out of range.
const std::vector<Ref<Item>> NoDonuts;

// Physics must let go of the donut while a tween moves it, or gravity would pull against the
// tween.
void Hold(Item& donut) {
    if (Rigidbody* body = donut.GetRigidbody())
        body->SetUseGravity(false);
    donut.SetIsKinematic(true);
}

void Release(Item& donut) {
    if (Rigidbody* body = donut.GetRigidbody())
        body->SetUseGravity(true);
    donut.SetIsKinematic(false);
}

// Lets the donut fall onto its stack and bounce as it settles.
void Drop(Item& donut) {
    Release(donut);
    ZorvTools::Extensions::DOBounceSimple(donut.GetTransform(), DonutTargets::BounceScale, DonutTargets::BounceTime,
                                          DonutTargets::BounceDelay);
}

} // namespace

const std::vector<Ref<Item>>& DonutTargets::DonutsOn(size_t bolt) const {
    return bolt < _targetsCounter.size() ? _targetsCounter[bolt] : NoDonuts;
}

int DonutTargets::IndexOf(const Transform& bolt) const {
    for (size_t i = 0; i < _targets.size(); ++i)
        if (_targets[i].Get() == &bolt)
            return int(i);
    return -1;
}

void DonutTargets::Init() {
    _items.clear();
    _targetsCounter.assign(_targets.size(), {});
    _activeBolt = nullptr;
    _isTargetReached = false;
}

bool DonutTargets::IsEmptyTarget(const Transform& bolt) const {
    return std::ranges::any_of(_targetsEmpty, [&](const Ref<Transform>& empty) { return empty.Get() == &bolt; });
}

// The count is the number of donuts already below: with a _yOffset of 0.5, the first donut (count
// 0) sits at the bolt's position and the third (count 2) 1.0 above it.
Vector3 DonutTargets::StackPosition(const Transform& bolt, size_t count) const {
    return bolt.Position() + Vector3(0, _yOffset * float(count), 0);
}

Vector3 DonutTargets::LiftPosition(const Transform& bolt) const {
    return bolt.Position() + Vector3(0, _upHeight, 0);
}

void DonutTargets::AddGeneratedItem(Item& item) {
    if (_targetsCounter.size() != _targets.size())
        _targetsCounter.resize(_targets.size());
    const int count = int(_targets.size());
    if (count == 0)
        return;
    // Bolts that start empty are left out, so the player has free space for the first moves.
    auto open = [&](int index) {
        const Transform* bolt = _targets[size_t(index)].Get();
        return bolt && !IsEmptyTarget(*bolt) && int(_targetsCounter[size_t(index)].size()) < _lenght;
    };
    int index = Random::Shared().Range(0, count);
    // From a random bolt the search goes round in a circle: with 4 bolts and a closed bolt 3 it
    // tries 0, 1, 2 and finally 3 again.
    if (!open(index)) {
        int found = -1;
        for (int step = 1; step <= count && found < 0; ++step)
            if (open((index + step) % count))
                found = (index + step) % count;
        if (found < 0) {
            Log::Error("[DonutTargets] {} has no room left for another donut.", Owner().Name());
            // The donut enters neither list here, so it takes no part in the puzzle.
            return;
        }
        index = found;
    }
    std::vector<Ref<Item>>& stack = _targetsCounter[size_t(index)];
    item.GetTransform().SetPosition(StackPosition(*_targets[size_t(index)], stack.size()));
    stack.push_back(&item);
    _items.push_back(&item);
}

// Solved means that a stack is either empty or holds exactly _lenght donuts of one kind. With a
// _lenght of 3, stacks of 3, 3 and 0 can pass, while 3, 2 and 1 fail at the second. One kind may
// fill several bolts, and a layout without donuts also counts as solved.
bool DonutTargets::IsTargetReached() const {
    for (const std::vector<Ref<Item>>& stack : _targetsCounter) {
        if (stack.empty())
            continue;
        if (int(stack.size()) != _lenght)
            return false;
        const Item* first = stack.front().Get();
        for (const Ref<Item>& donut : stack)
            if (!first || !Item::Comparer(first, donut.Get()))
                return false;
    }
    return true;
}

// Exchanges the top donuts of the first two filled stacks: A A A and B B B become A A B and B B A.
// With fewer than two filled stacks nothing changes.
bool DonutTargets::TrySwapTopPair() {
    std::vector<std::vector<Ref<Item>>*> filled;
    for (std::vector<Ref<Item>>& stack : _targetsCounter)
        if (!stack.empty() && filled.size() < 2)
            filled.push_back(&stack);
    if (filled.size() < 2)
        return false;
    // These are references into the stacks, so the swap below changes the stacks themselves.
    Ref<Item>& a = filled[0]->back();
    Ref<Item>& b = filled[1]->back();
    if (Item* first = a.Get())
        if (Item* second = b.Get()) {
            // The donuts trade places in the scene too, which keeps their positions in line with
            // the stack order.
            const Vector3 at = first->GetTransform().Position();
            first->GetTransform().SetPosition(second->GetTransform().Position());
            second->GetTransform().SetPosition(at);
        }
    std::swap(a, b);
    return true;
}

// With nothing lifted, a tap lifts the bolt's top donut; a tap on the same bolt puts it back, and
// a tap on another bolt with room moves it there. Kinds are not compared, so a donut may land on a
// different one. A full bolt refuses the move and the donut stays lifted.
void DonutTargets::Tapped(Transform& bolt) {
    if (_isTargetReached)
        return;
    const int tapped = IndexOf(bolt);
    if (tapped < 0)
        return;
    // Resizing can relocate the stacks, so it has to happen before a reference to one is taken.
    if (_targetsCounter.size() != _targets.size())
        _targetsCounter.resize(_targets.size());
    std::vector<Ref<Item>>& stack = _targetsCounter[size_t(tapped)];
    bool movedDown = false;
    Transform* active = _activeBolt.Get();
    if (!active) {
        if (!stack.empty())
            if (Item* top = stack.back().Get()) {
                // The earlier tween ends before Hold, so that a Drop run by its completion cannot
                // release the donut now being lifted.
                Tweens::Kill(&top->GetTransform(), true);
                Hold(*top);
                TweenPosition(top->GetTransform(), LiftPosition(bolt), LiftTime);
                _activeBolt = &bolt;
            }
    } else if (active == &bolt) {
        if (!stack.empty())
            if (Item* top = stack.back().Get()) {
                Tweens::Kill(&top->GetTransform(), true);
                // The lifted donut never left its stack, so putting it back needs no change to the
                // lists.
                Drop(*top);
            }
        _activeBolt = nullptr;
        movedDown = true;
    } else if (int(stack.size()) < _lenght) {
        std::vector<Ref<Item>>& from = _targetsCounter[size_t(IndexOf(*active))];
        if (!from.empty()) {
            // The reference is copied first because pop_back destroys the entry. The stacks change
            // at once, ahead of the animation, so the next tap and the solved check already work
            // with the new order.
            Ref<Item> donut = from.back();
            from.pop_back();
            stack.push_back(donut);
            if (Item* live = donut.Get()) {
                Tweens::Kill(&live->GetTransform(), true);
                Hold(*live);
                // The donut may be gone by the time the tween ends, so the callback keeps a
                // reference and tests it again.
                TweenPosition(live->GetTransform(), LiftPosition(bolt), MoveTime).OnComplete([donut] {
                    if (Item* landed = donut.Get())
                        Drop(*landed);
                });
            }
        }
        _activeBolt = nullptr;
        movedDown = true;
        // The check reads the stacks and not the positions, so the level can complete while the
        // last donut is still on its way. From then on, taps return at the top of this method.
        _isTargetReached = IsTargetReached();
        if (_isTargetReached)
            if (DonutBox* box = _box.Get())
                box->CompleteLevel();
    }
    // Also reached when the tap changed nothing, such as on a full bolt; movedDown is then false.
    NotifyHint(bolt, movedDown);
}

void DonutTargets::NotifyHint(const Transform& bolt, bool movedDown) {
    // The hint learns whether the tapped bolt is one that started empty, not whether it is empty
    // now.
    if (DonutTable* table = _table.Get())
        if (DonutTutorialTableModule* hint = table->GetTutorialModule())
            hint->Next(IsEmptyTarget(bolt), movedDown);
}
