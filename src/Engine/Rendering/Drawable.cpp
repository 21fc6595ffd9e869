/*
 * Keeps a drawable's material list and the run's list of enabled drawables. Slots start out naming
 * shared materials; GetMaterial replaces one with a copy marked with this drawable's handle, and
 * later calls recognise the mark and return that same copy. OnEnable and OnDisable maintain the
 * list that Enabled hands out.
 */
#include "Engine/Rendering/Drawable.h"

#include "Engine/Core/RunState.h"
#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(Drawable, Component);

namespace {

RunStatic<std::vector<Ref<Drawable>>> enabled;

} // namespace

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("_materials", &Drawable::_materials);
    fields.Add("_castsShadows", &Drawable::_castsShadows);
    fields.Add("_receivesShadows", &Drawable::_receivesShadows);
}

void Drawable::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    _materials = std::move(materials);
}

void Drawable::SetSharedMaterial(Ref<Material> material) {
    _materials.assign(1, material);
}

Material* Drawable::GetMaterial(size_t index) {
    if (index >= _materials.size())
        return nullptr;
    Material* material = _materials[index].Get();
    if (!material)
        return nullptr;
    return material->PersonalOwner() == Handle() ? material : MakeOwn(index);
}

// The slot must exist and hold a live material. The slot only refers to the copy; _ownMaterials is
// what keeps it alive.
Material* Drawable::MakeOwn(size_t index) {
    std::unique_ptr<Material> copy = _materials[index]->Copy();
    copy->SetPersonalOwner(Handle());
    _materials[index] = copy.get();
    _ownMaterials.push_back(std::move(copy));
    return _ownMaterials.back().get();
}

void Drawable::OnCreate() {
    // A clone's list still names its original's own copies, which die with the original: it takes copies of its own.
    for (size_t i = 0; i < _materials.size(); ++i)
        if (const Material* material = _materials[i].Get();
            material && material->PersonalOwner() && material->PersonalOwner() != Handle())
            MakeOwn(i);
}

Matrix4 Drawable::DrawMatrix() const {
    return GetTransform().LocalToWorld();
}

// Drops entries whose drawable is gone, then returns the live list itself, so enabling or
// disabling a drawable while walking it changes the walk.
const std::vector<Ref<Drawable>>& Drawable::Enabled() {
    auto& list = *enabled;
    std::erase_if(list, [](const Ref<Drawable>& drawable) { return !drawable; });
    return list;
}

void Drawable::OnEnable() {
    enabled->push_back(this);
}

void Drawable::OnDisable() {
    std::erase_if(*enabled, [this](const Ref<Drawable>& drawable) { return drawable.Get() == this || !drawable; });
}

MeshBounds Drawable::ToWorld(const MeshBounds& local) const {
    if (local.IsEmpty())
        return local;
    Matrix4 matrix = DrawMatrix();
    Vector3 center = Vector3(matrix * Vector4(local.Center(), 1.0f));
    Vector3 half = local.Size() * 0.5f;
    // Absolute values make the box enclose every rotated corner: half sizes (1, 2, 3) turned a
    // quarter about z reach (2, 1, 3).
    Vector3 reach = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                    glm::abs(Vector3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}
