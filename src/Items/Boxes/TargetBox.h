#pragma once

#include "Engine/Tween/Tween.h"
#include "Items/Boxes/BounceableBox.h"

#include <optional>
#include <string>

class CustomersOrder;
class FlyFromToAction;

/// The box of one part of a customer's order: it takes its targets from the part, may have a lid, and slides into
/// view when the level starts.
class TargetBox : public BounceableBox {
public:
    /// Units along the box's local z that it slides in over.
    static constexpr float AnimateInDistance = 8;
    /// Seconds of the slide.
    static constexpr float AnimateInTime = 0.45f;

    static void Describe(Fields<TargetBox>& fields);

    /// The caption that the well-done screen shows for the box; none in the base.
    virtual std::optional<std::string> Description() const { return std::nullopt; }
    /// Where the heads-up display puts the box's target counter, relative to the box.
    Vector3 CounterOffset() const { return _uiOffset; }

    using BounceableBox::InitWith;
    /// The part's goods as targets; throws std::invalid_argument for a part whose goods are not set, or a good that
    /// is not one of the catalogue's goods.
    virtual void InitWith(const CustomersOrder& order);
    /// Puts the lid back at its open start pose at once.
    void InstantOpen();
    /// Puts the lid at its closed pose at once.
    void InstantClose();
    /// lidRotation in Euler degrees, both local to the lid's parent.
    void InstantClose(Vector3 lidPosition, Vector3 lidRotation);
    /// The layer of the lid's own object, not of its children.
    void SetLidLayer(int layer);
    /// Parks the box back along its local z and prepares the slide home, starting delay seconds after it is played.
    virtual void PrepareForAnimateIn(float delay);
    /// Starts the prepared slide; gives its seconds including the delay, or 0 when none was prepared.
    float PlayAnimateIn();
    /// Lets kinds of boxes finish their content before the customer takes the box.
    virtual void PrepareForCustomer() {}

protected:
    void OnStart() override;

    Ref<FlyFromToAction> _lid;
    bool _hideItemsOnClose = true;
    Vector3 _uiOffset{0};
    Tween _showTweener;
};
