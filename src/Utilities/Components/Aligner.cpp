/*
 * Fills an empty item list with clones of a template at start, then spaces the items evenly around
 * the parent's origin.
 */
#include "Utilities/Components/Aligner.h"

#include "Engine/Scene/World.h"

REGISTER_COMPONENT(Aligner, Component);

void Aligner::Describe(Fields<Aligner>& fields) {
    fields.Add("_itemTemplate", &Aligner::_itemTemplate);
    fields.Add("_multiplications", &Aligner::_multiplications);
    fields.Add("_margin", &Aligner::_margin);
    fields.Add("_axis", &Aligner::_axis);
    fields.Add("_items", &Aligner::_items);
}

void Aligner::OnStart() {
    // Items listed beforehand skip this whole step, Align included, and keep their positions until
    // Align is called.
    if (!_items.empty() || !_itemTemplate || _multiplications <= 0)
        return;
    ClonePlacement placement;
    placement.parent = &GetTransform();
    for (int i = 0; i < _multiplications; ++i)
        _items.emplace_back(&World::Current().Clone(*_itemTemplate, placement));
    Align();
}

void Aligner::Align() {
    if (_items.empty())
        return;
    // For 4 items middle is 1.5, so a margin of 2 along x puts them at -3, -1, 1 and 3. An item
    // whose reference gives null still counts, leaving a gap.
    const float middle = float(_items.size() - 1) / 2.0f;
    for (size_t i = 0; i < _items.size(); ++i)
        if (Transform* item = _items[i].Get())
            item->SetLocalPosition(_axis * _margin * (float(i) - middle));
}
