/*
 * Draws subjects offscreen and composes their pictures into one sheet on the CPU. DrawSheet gives
 * each subject a stage of its own, in an order that matters: place, zoom, light, play, measure,
 * add the floor, render, read back, destroy. DrawnBounds drives the zoom, the floor's height and
 * the camera's distance. DrawThrough shares the stage and the light but copies an existing camera
 * instead of framing the subject. The stage's own objects hang under one root in the current
 * World, so destroying that root clears them.
 */
#include "PreviewSheet.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/FontFace.h"
#include "Engine/Rendering/FontFiles.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/PrimitiveMesh.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

#include <fmt/format.h>

#include <optional>

namespace {

constexpr glm::u8vec4 SheetColor{255, 244, 224, 255}; // cream
constexpr glm::u8vec4 LabelColor{246, 232, 206, 255};
constexpr glm::u8vec4 Cocoa{0x5B, 0x3A, 0x29, 255};
constexpr Color FloorColor{1.0f, 0.957f, 0.878f, 1.0f}; // cream
/// From the subject toward the camera: above, in front and a little to the left, as the shop's cameras see goods.
constexpr Vector3 ViewDirection{-0.42f, 0.62f, -0.66f};
constexpr float FieldOfView = 30.0f;
/// A subject larger than this (a catalogue good, a hundred times its table size) is shown at the size of a good on
/// the table, so that its shadow falls within the key light's reach as it does in the shop. Only the zoom differs:
/// it keeps its icon pose. Smaller ones keep their size, so that their particles fall as they do in the game.
constexpr float LargestUnzoomedRadius = 10.0f;
constexpr float ShownRadius = 0.45f;
constexpr float ParticleStep = 1.0f / 30.0f; ///< seconds

template <class T>
std::vector<T*> Live(const std::vector<SceneObject*>& roots) {
    std::vector<T*> found;
    for (SceneObject* root : roots)
        for (T* component : root->GetComponentsInChildren<T>())
            if (component->IsActiveAndEnabled())
                found.push_back(component);
    return found;
}

/// The box around what the subject draws in the world, its live particles included when asked.
MeshBounds DrawnBounds(const std::vector<SceneObject*>& roots, bool withParticles) {
    MeshBounds bounds;
    for (Drawable* drawable : Live<Drawable>(roots))
        bounds = Union(bounds, drawable->WorldBounds());
    if (!withParticles)
        return bounds;
    for (ParticleSystem* system : Live<ParticleSystem>(roots)) {
        Matrix4 toWorld = system->SimulationToWorld();
        // Quad sizes in local space grow with the system's transform, so the longest matrix
        // column, its largest axis scale, is taken; in other spaces sizes count as they are.
        float scale = system->Main().space == SimulationSpace::Local
                          ? std::max({glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])),
                                      glm::length(Vector3(toWorld[2]))})
                          : 1.0f;
        float stretch = std::max(1.0f, system->Render().lengthScale);
        for (const ParticleQuad& quad : system->Billboards()) {
            Vector3 center = TransformPoint(toWorld, quad.position);
            // A quad of size 0.2 at scale 2 and stretch 1.5 reaches 0.2 * 2 * 1.5 * 0.5 = 0.3 from
            // its centre. The same reach serves all three axes because the quad's orientation is
            // not looked at here.
            Vector3 reach(quad.size * scale * stretch * 0.5f);
            bounds = Union(bounds, {center - reach, center + reach});
        }
    }
    return bounds;
}

// Half the box's diagonal, so a sphere of this radius about the centre holds the whole box from
// any angle: 2 x 2 x 1 gives 3 / 2 = 1.5. A subject that draws nothing gives 0.
float Radius(const MeshBounds& bounds) {
    return bounds.IsEmpty() ? 0.0f : glm::length(bounds.Size()) * 0.5f;
}

// Lays the picture over the solid ground colour by its alpha, not over what the sheet already
// holds. Clear pixels become ground, the result is opaque, and pixels outside the sheet are
// skipped.
void Blit(Image& sheet, const Image& picture, int left, int top, glm::u8vec4 ground) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= sheet.width || py >= sheet.height)
                continue;
            glm::u8vec4 pixel = picture.Pixel(x, y);
            float alpha = float(pixel.w) / 255.0f;
            glm::vec3 mixed = glm::mix(glm::vec3(ground), glm::vec3(pixel), alpha);
            sheet.SetPixel(px, py, glm::u8vec4(glm::u8vec3(glm::round(mixed)), 255));
        }
}

// Does not clip, unlike Blit: the rectangle must lie inside the sheet, as DrawSheet's label strips
// do by its layout.
void Fill(Image& sheet, int left, int top, int width, int height, glm::u8vec4 color) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            sheet.SetPixel(x, y, color);
}

/// Lines of cocoa Dosis ExtraBold drawn on the CPU, each shrunk to fit its width.
class Labels {
public:
    Labels() : _font(FindFontFile("Dosis-ExtraBold.otf")) {}

    bool HasFont() const { return _font.has_value(); }

    /// One line centred in a strip of the sheet, at most pixelSize tall.
    void Write(Image& sheet, std::string_view text, int left, int top, int width, float pixelSize) const {
        if (!_font || text.empty())
            return;
        FontFace face(*_font, pixelSize);
        float room = float(width) * 0.92f;
        // The text is measured at full size and the font made again in proportion: text 400 pixels
        // wide in a 360 cell has 331.2 of room, so size 29.9 becomes about 24.8. It never goes
        // below 8, so a very long line can stay wider than its strip.
        if (float measured = face.MeasureText(text); measured > room)
            face = FontFace(*_font, std::max(8.0f, pixelSize * room / measured));
        Image line = face.RenderText(text, Cocoa);
        int start = left + (width - line.width) / 2;
        for (int y = 0; y < line.height; ++y)
            for (int x = 0; x < line.width; ++x) {
                int px = start + x, py = top + y;
                if (px < 0 || py < 0 || px >= sheet.width || py >= sheet.height)
                    continue;
                glm::u8vec4 ink = line.Pixel(x, y);
                // Ink is mixed over what the sheet already holds, so the strip must be filled
                // before its labels are written.
                glm::vec3 mixed = glm::mix(glm::vec3(sheet.Pixel(px, py)), glm::vec3(ink), float(ink.w) / 255.0f);
                sheet.SetPixel(px, py, glm::u8vec4(glm::u8vec3(glm::round(mixed)), 255));
            }
    }

private:
    std::optional<std::string> _font;
};

/// The floor and the key light of the preview, and the subject's holder, all under one root.
struct Stage {
    SceneObject* root = nullptr;
    Transform* holder = nullptr;
    SceneObject* floor = nullptr;
};

Stage BuildStage() {
    Stage stage;
    stage.root = &SceneObject::Create("Stage");
    stage.holder = &SceneObject::Create("Subject", &stage.root->GetTransform()).GetTransform();
    return stage;
}

void AddFloor(Stage& stage, float height) {
    stage.floor = &SceneObject::Create("Floor", &stage.root->GetTransform());
    stage.floor->GetTransform().SetPosition({0.0f, height, 0.0f});
    MeshDrawer& drawer = stage.floor->AddComponent<MeshDrawer>();
    drawer.SetMesh(&Assets::Create<Mesh>(PrimitiveMesh::Plane({60.0f, 60.0f}), "floor"));
    Material& paint = Assets::Create<Material>("Toy", "floor");
    paint.SetMainColor(FloorColor);
    paint.SetFloat("gloss", 0.2f);
    paint.SetFloat("glossStrength", 0.08f);
    paint.SetFloat("rim", 0.0f);
    drawer.SetSharedMaterial(&paint);
    drawer.SetCastsShadows(false);
}

void AddLight(Stage& stage) {
    SceneObject& sun = SceneObject::Create("Light", &stage.root->GetTransform());
    sun.GetTransform().SetForward({0.55f, -1.0f, -0.15f});
    sun.AddComponent<Light>();
}

/// The scene's first camera, drawing or not: the view its designer composed it for.
Camera* SceneView(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots)
        for (Camera* camera : root->GetComponentsInChildren<Camera>(true))
            return camera;
    return nullptr;
}

} // namespace

// Small cells still get 30 pixels for their two lines of text: a cell of 360 gives 68, while 100
// would give 19 and gets 30.
int SheetLayout::LabelHeight() const {
    return std::max(30, cell * 19 / 100);
}

Sheet DrawSheet(RenderSystem& renderer, const std::vector<PreviewSubject>& subjects, const SheetLayout& layout) {
    const int count = int(subjects.size());
    // With columns at 0, five subjects get 4 columns and, rounding up, (5 + 3) / 4 = 2 rows. The
    // clamp's lower end keeps the divisor above zero when there are no subjects.
    const int columns = layout.columns > 0 ? layout.columns : std::clamp(count, 1, 4);
    const int rows = (count + columns - 1) / columns;
    const int label = layout.LabelHeight();
    const int cellHeight = layout.cell + label;
    Sheet sheet;
    // One gap comes first and one follows each cell. At cell 360, gap 12 and label 68, five
    // subjects need 12 + 4 * 372 = 1500 by 12 + 2 * 440 = 892 pixels.
    sheet.image = Image(layout.gap + columns * (layout.cell + layout.gap),
                        layout.gap + rows * (cellHeight + layout.gap), SheetColor);
    Labels labels;
    sheet.labelled = labels.HasFont();
    auto& target = Assets::Create<TargetTexture>(layout.cell, layout.cell, 4, "preview");

    for (int i = 0; i < count; ++i) {
        const PreviewSubject& subject = subjects[size_t(i)];
        Stage stage = BuildStage();
        std::vector<SceneObject*> roots = subject.place(*stage.holder);
        // Roots made outside the stage go under the holder so that the zoom reaches them and
        // destroying the stage removes them. The holder itself may be among the roots and cannot
        // become its own child.
        for (SceneObject* root : roots)
            if (&root->GetTransform() != stage.holder && !root->GetTransform().Parent())
                root->GetTransform().SetParent(stage.holder, true);

        Camera* view = subject.isScene ? SceneView(roots) : nullptr;
        // Measured without particles, which play only after the zoom is set. A radius of 45 gives
        // a holder scale of 0.45 / 45 = 0.01, while a radius of 9 stays as it is. A scene with a
        // camera of its own is not scaled, so what it shows still fits the view copied below.
        if (float radius = Radius(DrawnBounds(roots, false)); !view && radius > LargestUnzoomedRadius)
            stage.holder->SetLocalScale(Vector3(ShownRadius / radius));
        if (Live<Light>(roots).empty())
            AddLight(stage);
        // Particles play after the zoom, so that those left behind in the world start where they are seen.
        for (ParticleSystem* system : Live<ParticleSystem>(roots))
            for (float played = 0.0f; played < layout.particleSeconds; played += ParticleStep)
                system->Simulate(ParticleStep);
        for (Animator* animator : Live<Animator>(roots))
            for (float played = 0.0f; played < layout.particleSeconds; played += ParticleStep)
                animator->Update(ParticleStep);
        // Measured again, because the zoom, the particles and the animators may all have changed
        // what is drawn. The floor goes under the lowest point, so a particle that has fallen
        // below the model lowers it; it is not among roots and so never widens the framing.
        MeshBounds bounds = DrawnBounds(roots, true);
        if (!subject.isScene && !bounds.IsEmpty())
            AddFloor(stage, bounds.min.y);

        Camera& camera = SceneObject::Create("Camera", &stage.root->GetTransform()).AddComponent<Camera>();
        camera.SetDrawsEveryFrame(false);
        TargetTexture* portrait = nullptr;
        if (view) {
            // A scene with a camera of its own is seen as a phone sees it: through that camera, on a portrait picture.
            portrait = &Assets::Create<TargetTexture>(layout.cell * 9 / 16, layout.cell, 4, "preview portrait");
            // At cell 360 the portrait is 360 * 9 / 16 = 202 pixels wide. The view's settings are
            // copied to the stage's camera, so the scene's own camera keeps its target and need
            // not be enabled.
            camera.SetTarget(portrait);
            camera.SetFieldOfView(view->FieldOfView());
            camera.SetNearPlane(view->NearPlane());
            camera.SetFarPlane(view->FarPlane());
            camera.SetBackground(view->Background());
            camera.SetLayerMask(view->LayerMask());
            camera.GetTransform().SetPositionAndRotation(view->GetTransform().Position(),
                                                         view->GetTransform().Rotation());
        } else {
            camera.SetTarget(&target);
            camera.SetFieldOfView(FieldOfView);
            Vector3 center = bounds.IsEmpty() ? Vector3(0.0f) : bounds.Center();
            // The lower limit keeps the distance, and with it the near plane, above zero for a
            // subject that draws nothing or a single point.
            float radius = std::max(Radius(bounds), 0.05f);
            // A sphere just fits the view at radius / sin(half the angle), and 1.08 adds a margin:
            // 0.45 / sin(15 degrees) = 1.74, times 1.08 is 1.88. The picture is square, so one
            // angle holds for width and height.
            float distance = radius / std::sin(glm::radians(FieldOfView * 0.5f)) * 1.08f;
            camera.SetNearPlane(distance * 0.05f);
            camera.SetFarPlane(distance * 20.0f);
            camera.GetTransform().SetPosition(center + glm::normalize(ViewDirection) * distance);
            camera.GetTransform().LookAt(center);
        }
        camera.Render();

        SheetEntry entry{subject.name, renderer.LastFrame().triangles, renderer.LastFrame().drawCalls};
        if (stage.floor) {
            entry.triangles -= int64_t(stage.floor->GetComponent<MeshDrawer>()->GetMesh()->TriangleCount());
            entry.drawCalls -= 1;
        }
        // Cells fill row by row: with the sizes above, index 5 in 4 columns is column 1 of row 1,
        // at left 12 + 372 = 384 and top 12 + 440 = 452.
        int left = layout.gap + (i % columns) * (layout.cell + layout.gap);
        int top = layout.gap + (i / columns) * (cellHeight + layout.gap);
        if (portrait) {
            if (Image picture = renderer.ReadPixels(*portrait); !picture.IsEmpty())
                Blit(sheet.image, picture, left + (layout.cell - picture.width) / 2, top, SheetColor);
            Assets::Release(*portrait);
        } else if (Image picture = renderer.ReadPixels(target); !picture.IsEmpty()) {
            Blit(sheet.image, picture, left, top, SheetColor);
        }
        Fill(sheet.image, left, top + layout.cell, layout.cell, label, LabelColor);
        labels.Write(sheet.image, subject.label, left, top + layout.cell + label / 14, layout.cell,
                     float(label) * 0.44f);
        labels.Write(sheet.image, fmt::format("{} triangles", entry.triangles), left,
                     top + layout.cell + label * 58 / 100, layout.cell, float(label) * 0.27f);
        sheet.entries.push_back(entry);
        // Immediate, so that this subject's objects and lights are gone before the next stage is
        // built in the same world.
        World::Current().DestroyImmediate(*stage.root);
    }
    Assets::Release(target);
    return sheet;
}

// Places the subject at its own size, with no zoom, no preview floor and no played particles or
// animators, and adds the key light only when it has no live light.
std::optional<Image> DrawThrough(RenderSystem& renderer, const PreviewSubject& subject, const std::string& cameraPath,
                                 int width) {
    Stage stage = BuildStage();
    std::vector<SceneObject*> roots = subject.place(*stage.holder);
    if (Live<Light>(roots).empty())
        AddLight(stage);
    const Camera* anchor = nullptr;
    // The path is looked up from each root in turn. An object found without a Camera leaves anchor
    // null and the search goes on; once a camera is set, later matches are ignored.
    for (SceneObject* root : roots)
        if (Transform* found = root->GetTransform().Find(cameraPath); found && !anchor)
            anchor = found->Owner().GetComponent<Camera>();
    if (!anchor) {
        World::Current().DestroyImmediate(*stage.root);
        return std::nullopt;
    }
    const int height = width * GameScreen::Height / GameScreen::Width;
    auto& target = Assets::Create<TargetTexture>(width, height, 4, "through");
    Camera& camera = SceneObject::Create("Camera", &stage.root->GetTransform()).AddComponent<Camera>();
    // Pose and field of view come from the anchor. Its near and far planes, layer mask and
    // background are not copied.
    camera.GetTransform().SetPosition(anchor->Position());
    camera.GetTransform().SetRotation(anchor->GetTransform().Rotation());
    camera.SetFieldOfView(anchor->FieldOfView());
    camera.SetBackground(Color::FromHex("#FFF4E0"));
    camera.SetTarget(&target);
    camera.SetDrawsEveryFrame(false);
    camera.Render();
    Image picture = renderer.ReadPixels(target);
    Assets::Release(target);
    World::Current().DestroyImmediate(*stage.root);
    return picture;
}
