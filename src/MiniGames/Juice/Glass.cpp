/*
 * Passes world-space bottom positions and the juice colour to the materials of the juice and the
 * straw, refreshing the positions on every update and on each colour change.
 */
#include "MiniGames/Juice/Glass.h"

#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(Glass, TargetBox);

void Glass::Describe(Fields<Glass>& fields) {
    fields.Add("_juiceRenderer", &Glass::_juiceRenderer);
    fields.Add("_strawRenderer", &Glass::_strawRenderer);
    fields.Add("_juiceBottomOffset", &Glass::_juiceBottomOffset);
    fields.Add("_strawBottomOffset", &Glass::_strawBottomOffset);
}

void Glass::SetJuiceColor(Color color) {
    UpdateBottomPositions();
    if (MeshDrawer* juice = _juiceRenderer.Get())
        if (Material* material = juice->GetMaterial())
            material->SetColor(MainColor, color);
}

void Glass::OnUpdate() {
    UpdateBottomPositions();
}

void Glass::UpdateBottomPositions() {
    MeshDrawer* juice = _juiceRenderer.Get();
    if (!juice)
        return;
    // The straw is also measured from the juice's position, so nothing is set without a juice
    // renderer. With the default offsets, juice at (1, 2, 0) gives (1, 2.7, 0) for the juice and
    // (1, 2.68, 0) for the straw.
    const Vector3 base = juice->GetTransform().Position();
    if (Material* material = juice->GetMaterial())
        material->SetVector(BottomPosition, Vector4(base + _juiceBottomOffset, 0));
    if (MeshDrawer* straw = _strawRenderer.Get())
        if (Material* material = straw->GetMaterial())
            material->SetVector(BottomPosition, Vector4(base + _strawBottomOffset, 0));
}
