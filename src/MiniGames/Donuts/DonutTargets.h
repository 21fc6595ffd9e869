#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

class DonutBox;
class DonutTable;
class Item;
class Transform;

/// One layout of bolts on the donut table. Donuts are threaded onto its bolts bottom first; a tap on a bolt lifts
/// its top donut, and a tap on another bolt with room drops it there (a tap on the same bolt puts it back). The
/// puzzle is solved when every bolt is empty or full of one kind, which completes the layout's box.
class DonutTargets : public Component {
public:
    static void Describe(Fields<DonutTargets>& fields);

    /// Seconds of the lift to above a bolt.
    static constexpr float LiftTime = 0.1f;
    /// Seconds of the flight to above another bolt.
    static constexpr float MoveTime = 0.15f;
    /// The bounce a donut gives when it settles: scale factor, seconds, and seconds before it.
    static constexpr float BounceScale = 1.3f;
    static constexpr float BounceTime = 0.35f;
    static constexpr float BounceDelay = 0.4f;

    const std::vector<Ref<Transform>>& Targets() const { return _targets; }
    const std::vector<Ref<Transform>>& TargetsEmpty() const { return _targetsEmpty; }
    const std::vector<Ref<Item>>& Items() const { return _items; }
    /// Donuts a bolt holds.
    int Lenght() const { return _lenght; }
    /// World units between two donuts of a stack.
    float YOffset() const { return _yOffset; }
    /// World units above a bolt's base to which a donut is lifted.
    float UpHeight() const { return _upHeight; }
    DonutBox* Box() const { return _box.Get(); }
    void SetTable(Ref<DonutTable> table) { _table = table; }
    /// The bolt whose top donut is lifted; nullptr when none is.
    Transform* ActiveBolt() const { return _activeBolt.Get(); }
    /// The donuts on the bolt at this index of Targets, bottom first; empty for an index out of range.
    const std::vector<Ref<Item>>& DonutsOn(size_t bolt) const;
    /// The index of the bolt in Targets, or -1.
    int IndexOf(const Transform& bolt) const;

    /// Forgets every donut and the lifted one, and unsolves the layout.
    void Init();
    /// Threads a new donut onto a random bolt that does not start empty and has room.
    void AddGeneratedItem(Item& item);
    /// Whether every bolt is empty or holds exactly Lenght donuts of one kind.
    bool IsTargetReached() const;
    /// Exchanges the top donuts of the first two bolts that hold any; false when fewer than two do.
    bool TrySwapTopPair();
    /// Whether the bolt is one of those that start empty.
    bool IsEmptyTarget(const Transform& bolt) const;
    /// Lifts, puts back or moves a donut as the bolt's tap asks; nothing once solved.
    void Tapped(Transform& bolt);
    bool IsSolved() const { return _isTargetReached; }

private:
    Vector3 StackPosition(const Transform& bolt, size_t count) const;
    Vector3 LiftPosition(const Transform& bolt) const;
    void NotifyHint(const Transform& bolt, bool movedDown);

    Ref<DonutBox> _box;
    Ref<DonutTable> _table;
    int _lenght = 3;
    float _upHeight = 2;
    std::vector<Ref<Transform>> _targets;
    std::vector<Ref<Transform>> _targetsEmpty;
    std::vector<std::vector<Ref<Item>>> _targetsCounter;
    std::vector<Ref<Item>> _items;
    Ref<Transform> _activeBolt;
    float _yOffset = 0.8f;
    bool _isTargetReached = false;
};
