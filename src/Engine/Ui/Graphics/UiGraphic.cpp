/*
 * Builds a graphic's quads lazily: setters only mark them dirty, and Mesh rebuilds them on the
 * next request if the flag is set or IsStale says so. BuildMesh supplies the shape, then the
 * colour and the material's main colour are multiplied in.
 */
#include "Engine/Ui/Graphics/UiGraphic.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"

REGISTER_COMPONENT(UiGraphic, Component);

void UiGraphic::Describe(Fields<UiGraphic>& fields) {
    fields.Add("_color", &UiGraphic::_color);
    fields.Add("_takesTouches", &UiGraphic::_takesTouches);
    fields.Add("_material", &UiGraphic::_material);
}

void UiGraphic::OnCreate() {
    UiRect::Ensure(Owner());
    _dirty = true;
}

void UiGraphic::SetColor(Color color) {
    if (color == _color)
        return;
    _color = color;
    _dirty = true;
}

void UiGraphic::SetMaterial(Ref<Material> material) {
    _material = material;
    _dirty = true;
}

UiRect& UiGraphic::Frame() const {
    return UiRect::Ensure(Owner());
}

Canvas* UiGraphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>(true);
}

Ref<Texture> UiGraphic::DrawnTexture() const {
    const Material* material = _material.Get();
    return material ? material->MainTexture() : Ref<Texture>();
}

const UiMesh& UiGraphic::Mesh() {
    if (_dirty || IsStale()) {
        // Cleared before building, so a SetDirty made during BuildMesh survives and causes another
        // rebuild at the next call.
        _dirty = false;
        _mesh.Clear();
        BuildMesh(_mesh);
        if (!TintsMesh())
            return _mesh;
        // Only freshly built quads get here; tinting kept ones again would multiply the colour in
        // twice.
        Color tint = _color;
        if (const Material* material = _material.Get()) {
            tint = tint * material->MainColor();
        }
        _mesh.Tint(tint);
    }
    return _mesh;
}

void UiGraphic::BuildMesh(UiMesh& mesh) {
    mesh.AddRect(Frame().GetRect(), {0, 0, 1, 1}, Color::White);
}
