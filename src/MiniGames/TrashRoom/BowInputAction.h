#pragma once

#include "Items/Actions/TakeDropAction.h"

class BowDragModule;
class DragBowArea;

/// Loads its good into the slingshot on a tap and lets it be pulled back within the sling's kite; a release throws
/// it rather than putting it back.
class BowInputAction : public TakeDropAction {
public:
    /// The layer of the good while it sits in the sling.
    static constexpr int LoadedLayer = 10;

    static void Describe(Fields<BowInputAction>& fields);

    bool IsDropAnimationOnFree() const override { return false; }
    /// The sling's rest point becomes the area's position on the items drag plane, and the good is pulled within it.
    void SetArea(DragBowArea& area);
    BowDragModule* GetBowDragModule() const;

protected:
    void CreateDragModule() override;
    /// The loaded good collides again, on the sling's layer.
    void TakeAnimationCallback() override;
    /// A good put down falls freely again on the goods' layer.
    void DropAnimationCallback() override;
};
