#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Ui/Graphics/UiGraphic.h"

#include <vector>

namespace Quib::UI {

/// A group of interface graphics painted with one colour of a scheme.
struct GraphicCollection {
    static void Describe(Fields<GraphicCollection>& fields) { fields.Add("_graphic", &GraphicCollection::_graphic); }

    int Length() const { return int(_graphic.size()); }
    /// The graphic at 0 ... Length - 1; an empty handle when it is gone.
    Ref<UiGraphic> operator[](int index) const { return _graphic[size_t(index)]; }

    std::vector<Ref<UiGraphic>> _graphic;
};

} // namespace Quib::UI
