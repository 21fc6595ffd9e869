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
    Material* shared = _materials[index].Get();
    if (!shared)
        return nullptr;
    for (const auto& own : _ownMaterials)
        if (own.get() == shared)
            return shared;
    _ownMaterials.push_back(shared->Copy());
    _materials[index] = _ownMaterials.back().get();
    return _ownMaterials.back().get();
}

Matrix4 Drawable::DrawMatrix() const {
    return GetTransform().LocalToWorld();
}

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
    Vector3 reach = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                    glm::abs(Vector3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}
