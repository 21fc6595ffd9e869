/*
 * Scrolls by moving the content, not the item. Each snap first measures the content and the item
 * in the view's space, then shifts the content by the item's distance from the origin plus the
 * offset. A view without content is left as it is.
 */
#include "Utilities/Extensions/UiExtensions.h"

#include "Engine/Scene/World.h"
#include "Engine/Ui/InterfaceSystem.h"

namespace Quib::Extensions {

namespace {

struct SnapPlaces {
    UiRect* content = nullptr;
    Vector2 contentAt{0.0f}; ///< the content's position in the view's space
    Vector2 item{0.0f}; ///< the item's position in the view's space
};

SnapPlaces Measure(ScrollView& scroll, const Transform& item) {
    // Layout comes before measuring: positions read from an outdated layout would send the content
    // to the wrong place.
    if (World::Exists())
        if (InterfaceSystem* interface = World::Current().GetSystem<InterfaceSystem>())
            interface->Refresh();
    SnapPlaces places;
    places.content = scroll.Content().Get();
    // The null content tells the callers to do nothing.
    if (!places.content)
        return places;
    const Transform& view = scroll.GetTransform();
    places.contentAt = Vector2(view.InverseTransformPoint(places.content->GetTransform().Position()));
    places.item = Vector2(view.InverseTransformPoint(item.Position()));
    return places;
}

} // namespace

void SnapTo(ScrollView& scroll, const Transform& item, Vector2 offset) {
    const SnapPlaces places = Measure(scroll, item);
    if (!places.content)
        return;
    // An axis the view doesn't scroll counts as 0, so the item's place there doesn't move the
    // content.
    const Vector2 itemAlong(scroll.ScrollsAlong(0) ? places.item.x : 0.0f,
                            scroll.ScrollsAlong(1) ? places.item.y : 0.0f);
    // Scrolling along y with content at 50, item at -200 and offset 0 gives 250: the item rises by
    // 200 to the origin.
    places.content->SetAnchoredPosition(places.contentAt + offset - itemAlong);
}

void SnapXTo(ScrollView& scroll, const Transform& item, float offset) {
    const SnapPlaces places = Measure(scroll, item);
    if (places.content)
        places.content->SetAnchoredPosition({places.contentAt.x - places.item.x + offset, places.contentAt.y});
}

void SnapYTo(ScrollView& scroll, const Transform& item, float offset) {
    const SnapPlaces places = Measure(scroll, item);
    if (places.content)
        places.content->SetAnchoredPosition({places.contentAt.x, places.contentAt.y - places.item.y + offset});
}

} // namespace Quib::Extensions
