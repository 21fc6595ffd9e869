/*
 * Keeps a list of slot rectangles that BuildMesh turns into one quad each. AddQuad and RemoveQuad
 * only edit the list and mark the graphic dirty, and do neither when the list would not change.
 */
#include "UI/Views/Ui3dItemsViewOverlay.h"

#include <algorithm>

REGISTER_COMPONENT(Ui3dItemsViewOverlay, UiImage);

void Ui3dItemsViewOverlay::Describe(Fields<Ui3dItemsViewOverlay>& fields) {
    fields.Add("_scrollContent", &Ui3dItemsViewOverlay::_scrollContent);
    fields.Add("_canvasRenderer", &Ui3dItemsViewOverlay::_canvasRenderer);
}

void Ui3dItemsViewOverlay::AddQuad(UiRect& rect) {
    if (std::ranges::find(_items, &rect) != _items.end())
        return;
    _items.push_back(&rect);
    SetDirty();
}

void Ui3dItemsViewOverlay::RemoveQuad(UiRect& rect) {
    auto found = std::ranges::find(_items, &rect);
    if (found == _items.end())
        return;
    _items.erase(found);
    SetDirty();
}

void Ui3dItemsViewOverlay::BuildMesh(UiMesh& mesh) {
    // Slots destroyed without a RemoveQuad are dropped here, before the loop dereferences them.
    std::erase_if(_items, [](const Ref<UiRect>& rect) { return !rect; });
    for (const Ref<UiRect>& item : _items) {
        // The offset counts the slot and its direct parent, no higher: (10, 20) in a parent at (0,
        // -50) gives (10, -30).
        Vector2 offset = item->AnchoredPosition();
        if (UiRect* parent = item->ParentRect())
            offset += parent->AnchoredPosition();
        const Rect area = item->GetRect();
        const Vector2 low = offset + Vector2(area.x, area.y);
        const Vector2 high = low + Vector2(area.width, area.height);
        mesh.AddQuad({low, Vector2(high.x, low.y), high, Vector2(low.x, high.y)},
                     {Vector2(0), Vector2(0), Vector2(0), Vector2(0)}, Color::White);
    }
}
