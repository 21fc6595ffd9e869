#pragma once

#include "Engine/Ui/Graphics/UiGraphic.h"

namespace ZorvTools::UI {

/// An invisible area that only catches touches over its rectangle: it draws nothing.
class RaycastTargetArea : public UiGraphic {
protected:
    void BuildMesh(UiMesh&) override {}
};

} // namespace ZorvTools::UI
