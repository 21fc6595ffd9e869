#include "MiniGames/Donuts/DonutResultBox.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"

REGISTER_COMPONENT(DonutResultBox, TargetBox);

namespace {
/// The place that a lone kind fills a second time.
constexpr size_t RepeatedPlace = 2;
} // namespace

void DonutResultBox::Describe(Fields<DonutResultBox>& fields) {
    fields.Add("_donutContainers", &DonutResultBox::_donutContainers);
}

void DonutResultBox::GenerateFinal(std::span<const Ref<Item>> targetSamples) {
    std::vector<const Item*> distinct;
    for (const Ref<Item>& sample : targetSamples) {
        if (distinct.size() >= _donutContainers.size())
            break;
        const Item* live = sample.Get();
        if (!live)
            continue;
        bool seen = false;
        for (const Item* kind : distinct)
            seen = seen || Item::Comparer(kind, live);
        if (!seen)
            distinct.push_back(live);
    }
    for (size_t i = 0; i < distinct.size(); ++i)
        if (Transform* container = _donutContainers[i].Get())
            Place(*distinct[i], *container);
    // The lone kind fills the third place only while that place is still free: with more places than kinds a
    // third kind already stands there, and a second donut would sink into it.
    if (!distinct.empty() && distinct.size() <= RepeatedPlace && _donutContainers.size() > RepeatedPlace)
        if (Transform* container = _donutContainers[RepeatedPlace].Get())
            Place(*distinct.front(), *container);
}

void DonutResultBox::Place(const Item& sample, Transform& container) {
    ClonePlacement placement;
    placement.parent = &container;
    SceneObject& copy = World::Current().Clone(sample.Owner(), placement);
    if (Item* item = copy.GetComponent<Item>())
        if (Rigidbody* body = item->GetRigidbody()) {
            body->SetKinematic(true);
            body->SetFrozen(Freeze::All);
            body->SetUseGravity(false);
        }
    Transform& pose = copy.GetTransform();
    pose.SetLocalScale(Vector3(1));
    pose.SetLocalPosition(Vector3(0));
    pose.SetLocalRotation(Quat::Identity);
}
