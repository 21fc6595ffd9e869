#include "PreviewSheet.h"

#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace {

constexpr glm::u8vec4 SheetColor{255, 244, 224, 255}; // cream
constexpr glm::u8vec4 LabelColor{246, 232, 206, 255};
constexpr Color FloorColor{1.0f, 0.957f, 0.878f, 1.0f}; // cream
/// From the subject toward the camera: above, in front and a little to the left, as the shop's cameras see goods.
constexpr Vector3 ViewDirection{-0.42f, 0.62f, -0.66f};
constexpr float FieldOfView = 30.0f;

void SetTheScene(Transform& stage) {
    SceneObject& floor = SceneObject::Create("Floor", &stage);
    MeshDrawer& floorDrawer = floor.AddComponent<MeshDrawer>();
    floorDrawer.SetMesh(&Assets::Create<Mesh>(PrimitiveMesh::Plane({60.0f, 60.0f}), "floor"));
    Material& floorPaint = Assets::Create<Material>("Toy", "floor");
    floorPaint.SetMainColor(FloorColor);
    floorPaint.SetFloat("gloss", 0.2f);
    floorPaint.SetFloat("glossStrength", 0.08f);
    floorPaint.SetFloat("rim", 0.0f);
    floorDrawer.SetSharedMaterial(&floorPaint);
    floorDrawer.SetCastsShadows(false);

    SceneObject& sun = SceneObject::Create("Light", &stage);
    sun.GetTransform().SetForward({0.55f, -1.0f, -0.15f});
    sun.AddComponent<Light>();
}

void Blit(Image& sheet, const Image& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            glm::u8vec4 pixel = picture.Pixel(x, y);
            // The target's ground is transparent where the floor does not reach.
            float alpha = float(pixel.w) / 255.0f;
            glm::vec3 under{SheetColor};
            glm::vec3 mixed = glm::mix(under, glm::vec3(pixel), alpha);
            sheet.SetPixel(left + x, top + y, glm::u8vec4(glm::u8vec3(glm::round(mixed)), 255));
        }
}

void Fill(Image& sheet, int left, int top, int width, int height, glm::u8vec4 color) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            sheet.SetPixel(x, y, color);
}

} // namespace

Sheet DrawSheet(RenderSystem& renderer, const std::vector<PreviewSubject>& subjects, const SheetLayout& layout) {
    int count = int(subjects.size());
    int columns = layout.columns > 0 ? layout.columns : std::clamp(count, 1, 4);
    int rows = (count + columns - 1) / columns;
    int cellHeight = layout.cell + layout.label;
    Sheet sheet;
    sheet.image = Image(layout.gap + columns * (layout.cell + layout.gap),
                        layout.gap + rows * (cellHeight + layout.gap), SheetColor);
    auto& target = Assets::Create<TargetTexture>(layout.cell, layout.cell, 4, "preview");

    for (int i = 0; i < count; ++i) {
        SceneObject& stage = SceneObject::Create("Stage");
        SetTheScene(stage.GetTransform());
        SceneObject& holder = SceneObject::Create("Subject", &stage.GetTransform());
        subjects[size_t(i)].place(holder.GetTransform());

        SceneObject& eye = SceneObject::Create("Camera", &stage.GetTransform());
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetTarget(&target);
        camera.SetFieldOfView(FieldOfView);
        camera.SetDrawsEveryFrame(false);

        SheetEntry entry{subjects[size_t(i)].label};
        MeshBounds bounds;
        for (Drawable* drawable : holder.GetComponentsInChildren<Drawable>()) {
            MeshBounds box = drawable->WorldBounds();
            if (box.IsEmpty())
                continue;
            bounds = bounds.IsEmpty() ? box : MeshBounds{glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
            if (const Mesh* mesh = drawable->MeshFor(camera))
                entry.triangles += int64_t(mesh->TriangleCount()) * int64_t(drawable->SharedMaterials().size());
        }
        Vector3 center = bounds.IsEmpty() ? Vector3(0.0f) : bounds.Center();
        float radius = bounds.IsEmpty() ? 0.5f : std::max(glm::length(bounds.Size()) * 0.5f, 0.05f);
        float distance = radius / std::sin(glm::radians(FieldOfView * 0.5f)) * 1.08f;
        camera.SetNearPlane(distance * 0.05f);
        camera.SetFarPlane(distance * 20.0f);
        eye.GetTransform().SetPosition(center + glm::normalize(ViewDirection) * distance);
        eye.GetTransform().LookAt(center);

        camera.Render();
        entry.drawCalls = renderer.LastFrame().drawCalls;
        Image picture = renderer.ReadPixels(target);
        int left = layout.gap + (i % columns) * (layout.cell + layout.gap);
        int top = layout.gap + (i / columns) * (cellHeight + layout.gap);
        if (!picture.IsEmpty())
            Blit(sheet.image, picture, left, top);
        Fill(sheet.image, left, top + layout.cell, layout.cell, layout.label, LabelColor);
        sheet.entries.push_back(entry);
        World::Current().DestroyImmediate(stage);
    }
    Assets::Release(target);
    return sheet;
}
