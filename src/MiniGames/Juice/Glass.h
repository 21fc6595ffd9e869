#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"
#include "Items/Boxes/TargetBox.h"

#include <string>

class MeshDrawer;

/// The glass of juice that the customer takes away, with a straw; the juice's surface follows the glass as it moves.
class Glass : public TargetBox {
public:
    static void Describe(Fields<Glass>& fields);

    /// Material values of the juice and the straw.
    const std::string BottomPosition = "_BottomPos";
    const std::string MainColor = "_MainColor";

    /// Colours the juice.
    void SetJuiceColor(Color color);

protected:
    void OnUpdate() override;

private:
    void UpdateBottomPositions();

    Ref<MeshDrawer> _juiceRenderer;
    Ref<MeshDrawer> _strawRenderer;
    Vector3 _juiceBottomOffset{0, 0.7f, 0};
    Vector3 _strawBottomOffset{0, 0.68f, 0};
};
