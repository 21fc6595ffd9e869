#pragma once

#include "Engine/Core/Event.h"
#include "Items/InputItemModule.h"

class SoundClip;
class Transform;

/// One lidded box of the pairs game: it hides a copy of a good, opens and closes its lid, and reports taps on
/// its good. The two boxes of a found pair bounce and fly off the table to their own side.
class BoxPairsContainer : public InputItemModule {
public:
    /// Local Euler degrees of an open lid of the far row; the near row's opens the other way.
    static constexpr float LidOpenAngle = 70;
    /// Seconds of a lid's swing.
    static constexpr float LidTime = 0.3f;
    /// Seconds of the bounce and of the flight of a found box.
    static constexpr float RemoveBounceTime = 0.4f;
    static constexpr float RemoveFlyTime = 0.4f;
    /// Units a found box flies along the generator's z, away from the other row.
    static constexpr float RemoveDistance = 6;
    /// The layer of goods that have left play.
    static constexpr int RemovedLayer = 16;

    static void Describe(Fields<BoxPairsContainer>& fields);

    Event<BoxPairsContainer&> Tapped;

    /// The hidden copy of the good; empty before Init.
    Ref<Item> TargetItem;
    /// 0 for the far row, 1 for the near row.
    int Side = 0;
    bool IsOpen = false;

    /// Whether the box's own good has been collected.
    bool IsCollected() const;
    void SetIsCollected(bool collected);
    Transform* Lid() const { return _lid.Get(); }

    /// Hides a copy of targetItem (a catalogue template) in the box, posed by its size data when it has one.
    void Init(Item& targetItem, int side);
    void Open();
    void Close();
    /// Takes the box out of play: it bounces, flies off to its side and is destroyed.
    void Remove();

    void OnItemTapped(Item& item, PointerEvent& eventData) override;

protected:
    void OnDestroy() override;

private:
    void HingeLidOnOuterEdge();
    void SwingLid(Vector3 degrees, const Ref<SoundClip>& sound);

    Ref<Transform> _lid;
    Ref<SoundClip> _openSound; ///< played as the lid swings open; none is silent
    Ref<SoundClip> _closeSound;
};
