#pragma once

#include "Engine/Ui/Graphics/UiImage.h"

#include <vector>

/// Shades chosen item slots of a 3D items view, one quad over each slot's rectangle, as the items book does for goods
/// still locked.
class Ui3dItemsViewOverlay : public UiImage {
public:
    static void Describe(Fields<Ui3dItemsViewOverlay>& fields);

    /// Shades rect's slot; a slot already shaded changes nothing.
    void AddQuad(UiRect& rect);
    void RemoveQuad(UiRect& rect);

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    std::vector<Ref<UiRect>> _items;
    Ref<UiRect> _scrollContent;
    Ref<Component> _canvasRenderer;
};
