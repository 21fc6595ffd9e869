/*
 * Turns an order part into box targets, moves the lid and plays the entrance. InitWith resolves
 * catalogue goods to items and hands them to the base collection code. PrepareForAnimateIn stores
 * a paused tween in _showTweener, and PlayAnimateIn starts it and gives up the handle, so they
 * must be called in that order. The lid methods do nothing without a lid.
 */
#include "Items/Boxes/TargetBox.h"

#include "Data/Orders/CustomersOrder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Items/Actions/FlyFromToAction.h"
#include "Items/Item.h"

#include <stdexcept>

REGISTER_COMPONENT(TargetBox, BounceableBox);

namespace {

/// The good that an order names: the catalogue holds goods by their item, or by the object that carries it.
Ref<Item> GoodOf(const CatalogueGood& good) {
    if (Ref<Item> item = good.As<Item>())
        return item;
    if (Ref<SceneObject> object = good.As<SceneObject>())
        if (Item* item = object->GetComponent<Item>())
            return item;
    throw std::invalid_argument("an order names something that is not a good");
}

} // namespace

void TargetBox::Describe(Fields<TargetBox>& fields) {
    fields.Add("_lid", &TargetBox::_lid);
    fields.Add("_hideItemsOnClose", &TargetBox::_hideItemsOnClose);
    fields.Add("_uiOffset", &TargetBox::_uiOffset);
}

void TargetBox::OnStart() {
    BounceableBox::OnStart();
    // Hiding waits for the lid's ActionCompleted, so the goods are still drawn while the lid is
    // moving.
    if (FlyFromToAction* lid = _lid.Get(); lid && _hideItemsOnClose)
        lid->ActionCompleted.Add(this, [this] { HideCollectedItems(); });
}

void TargetBox::InitWith(const CustomersOrder& order) {
    if (!order.TargetItems())
        throw std::invalid_argument("an order part without goods cannot fill a box");
    std::vector<Ref<Item>> items;
    items.reserve(order.TargetItems()->size());
    // All goods are resolved before the box changes, so a bad entry throws with the old targets
    // intact.
    for (const CatalogueGood& good : *order.TargetItems())
        items.push_back(GoodOf(good));
    InitWith(std::move(items));
}

void TargetBox::InstantOpen() {
    if (FlyFromToAction* lid = _lid.Get())
        lid->ReturnToStartPosition();
}

void TargetBox::InstantClose() {
    if (FlyFromToAction* lid = _lid.Get())
        InstantClose(lid->EndLocalPosition(), lid->EndLocalRotation());
}

void TargetBox::InstantClose(Vector3 lidPosition, Vector3 lidRotation) {
    if (FlyFromToAction* lid = _lid.Get()) {
        Transform& transform = lid->GetTransform();
        transform.SetLocalPosition(lidPosition);
        transform.SetLocalEulerAngles(lidRotation);
    }
}

void TargetBox::SetLidLayer(int layer) {
    if (FlyFromToAction* lid = _lid.Get())
        lid->Owner().SetLayer(layer);
}

void TargetBox::PrepareForAnimateIn(float delay) {
    Transform& transform = GetTransform();
    // The present place is taken as home, so call this with the box at home. From a local z of 2
    // it is parked at -6 and slides back to 2.
    const Vector3 home = transform.LocalPosition();
    transform.SetLocalPosition(home - Vector3(0, 0, AnimateInDistance));
    Ref<TargetBox> self(this);
    _showTweener = TweenLocalPosition(transform, home, AnimateInTime)
                       .SetEase(Ease::OutQuad)
                       .SetDelay(delay)
                       .Pause()
                       .OnComplete([self] {
                           if (TargetBox* box = self.Get())
                               box->BounceOut(0);
                       });
}

float TargetBox::PlayAnimateIn() {
    if (_showTweener == Tween())
        return 0;
    // Read before the handle is given up. With a delay of 0.3 the result is 0.45 + 0.3 = 0.75; a
    // second call finds no tween and gives 0.
    const float seconds = _showTweener.Duration(true) + _showTweener.Delay();
    _showTweener.Play();
    _showTweener = Tween();
    return seconds;
}
