/*
 * Turns the canvases in the world into drawing steps and touch targets, then paints and hit-tests
 * from those lists. Refresh runs pending layouts first, then Collect walks each enabled root
 * canvas and fills the layers and touchables that later painting, coverage and raycast calls read.
 * Results are therefore as fresh as the last Refresh, although destroyed or disabled objects are
 * checked for again at use. Touchables refer to layers by index, so both lists are cleared and
 * refilled together. Meshes and particles found under a canvas are taken away from the cameras and
 * handed back once a later walk no longer finds them.
 */
#include "Engine/Ui/InterfaceSystem.h"

#include "Engine/Input/Controls.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiClip.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/Layout/LayoutRebuild.h"
#include "Engine/Ui/Text/GlyphAtlas.h"
#include "Engine/Ui/UiGroup.h"

#include <algorithm>
#include <tuple>

namespace {

/// Depth seen by the screen's view, in pixels, centred on the overlay's plane.
constexpr float ScreenViewDepth = 100000.0f;

// No clip yet means b alone counts. Rectangles that don't overlap give an empty one instead of a
// negative size: 0..10 with 20..30 has low 20 and high max(10, 20) = 20, so the width is 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    Vector2 low = glm::max(a->Min(), b.Min());
    Vector2 high = glm::max(glm::min(a->Max(), b.Max()), low);
    return Rect::FromMinMax(low, high);
}

// A canvas in camera mode with no camera set falls back to the screen, so painting, coverage and
// hit ranking must all decide through this one test.
bool DrawsOnScreen(const Canvas& canvas) {
    return canvas.Mode() == CanvasMode::Overlay || (canvas.Mode() == CanvasMode::Camera && !canvas.GetCamera());
}

} // namespace

/// Quads to draw in one call run, or one mesh or particle system with the clip above it.
struct InterfaceSystem::Step {
    // Filled only when both refs below are empty; its colours already hold the group alpha and
    // each quad carries its own clip.
    QuadBatch quads;
    Ref<Drawable> drawable;
    Ref<ParticleSystem> particles;
    std::optional<Rect> clip; ///< in the root canvas's space
    float alpha = 1.0f; ///< the groups' product, for the mesh or particles
};

/// What one canvas, or a nested canvas with its own order, draws.
struct InterfaceSystem::Layer {
    // A nested layer keeps the outer root, since its quads and clips are in that root's space too.
    Ref<Canvas> root;
    int order = 0;
    // The layer's index in _layers, which breaks ties between equal orders when hits are ranked.
    size_t sequence = 0;
    std::vector<Step> steps;
};

// One graphic met by the walk, kept with the state that applied to it there.
struct InterfaceSystem::Touchable {
    Ref<UiGraphic> graphic;
    // An index into _layers and not a pointer, because that vector may reallocate while the walk
    // adds nested layers.
    size_t layer = 0;
    // Position in walk order, unique per touchable; a later one draws over an earlier one in the
    // same layer.
    size_t index = 0;
    std::optional<Rect> clip; ///< in the root canvas's space
    bool takes = true;
};

// What an object inherits from those above it. Walk takes it by value, so a change reaches the
// object and its descendants but never its siblings.
struct InterfaceSystem::WalkState {
    size_t layer = 0;
    float alpha = 1.0f;
    std::optional<Rect> clip;
    bool takes = true;
    // From world space to the root canvas's space.
    Matrix4 toRoot{1.0f};
};

// Defined here because the vectors in the class hold types that are complete only in this file.
InterfaceSystem::InterfaceSystem() = default;
InterfaceSystem::~InterfaceSystem() = default;

// The world owns the system after AddSystem, so the new one is looked up again instead of being
// kept from the unique_ptr.
InterfaceSystem& InterfaceSystem::Current() {
    World& world = World::Current();
    if (auto* system = world.GetSystem<InterfaceSystem>())
        return *system;
    world.AddSystem(std::make_unique<InterfaceSystem>());
    return *world.GetSystem<InterfaceSystem>();
}

// Creates the camera on first use and again if the reference has become empty. It sits at the
// middle of the screen, half the depth in front of z = 0, so it sees from z = -50000 to 50000. The
// orthographic size is half the screen's height, which makes one world unit one pixel.
Camera& InterfaceSystem::ScreenView() {
    if (Camera* view = _screenView.Get())
        return *view;
    SceneObject& object = SceneObject::CreateTemplate("Interface Screen View");
    object.GetTransform().SetPosition(Vector3(GameScreen::Size() * 0.5f, -ScreenViewDepth * 0.5f));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetProjection(Projection::Orthographic);
    camera.SetOrthographicSize(float(GameScreen::Height) * 0.5f);
    camera.SetNearPlane(0.0f);
    camera.SetFarPlane(ScreenViewDepth);
    _screenView = &camera;
    return camera;
}

void InterfaceSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Layout)
        Refresh();
}

// Undoes the registration made in Refresh.
void InterfaceSystem::OnQuit() {
    if (Controls* controls = Controls::Find())
        controls->RemoveRaycaster(*this);
}

// The order matters: Collect reads rectangles and meshes, so layouts must be settled first, and
// text is rasterised while meshes are collected, so the glyph atlases are uploaded last.
void InterfaceSystem::Refresh() {
    if (Controls* controls = Controls::Find())
        controls->AddRaycaster(*this);
    LayoutRebuild::RunPending();
    Collect();
    if (_drawing)
        GlyphAtlas::UploadAll();
}

// Rebuilds everything from nothing. The old mesh and particle lists are kept aside until the end,
// to find the ones that have left the canvases.
void InterfaceSystem::Collect() {
    // Without a device nothing is drawn, so only what takes touches is collected and no text is rasterised.
    RenderSystem* renderer = World::Current().GetSystem<RenderSystem>();
    _drawing = renderer && renderer->Device();
    _layers.clear();
    _touchables.clear();
    std::vector<Ref<Drawable>> previous = std::move(_inCanvases);
    // A moved-from vector has no guaranteed content, so it is cleared before the walk refills it.
    _inCanvases.clear();
    std::vector<Ref<ParticleSystem>> previousParticles = std::move(_particlesInCanvases);
    _particlesInCanvases.clear();
    // Must be complete before the walk, which uses the mask to leave out what those cameras
    // picture.
    _textureLayers = 0;
    for (const Camera* camera : Camera::AllEnabled())
        if (camera->Target())
            _textureLayers |= camera->LayerMask();
    for (Canvas* canvas : Canvas::AllEnabled()) {
        if (!canvas->IsRoot())
            continue;
        // Placed before its transform is read for toRoot below.
        canvas->Place();
        Layer layer;
        layer.root = canvas;
        layer.order = canvas->Order();
        layer.sequence = _layers.size();
        _layers.push_back(std::move(layer));
        WalkState state;
        state.layer = _layers.size() - 1;
        state.toRoot = canvas->GetTransform().WorldToLocal();
        Walk(canvas->Owner(), state);
    }
    // What was in a canvas last time but not now (moved out, disabled or put on a texture layer)
    // goes back to the cameras; without this it would be drawn by nobody. Destroyed ones are
    // skipped through their empty refs.
    for (const Ref<Drawable>& ref : previous)
        if (Drawable* drawable = ref.Get();
            drawable && std::find(_inCanvases.begin(), _inCanvases.end(), ref) == _inCanvases.end())
            drawable->SetDrawnByCameras(true);
    for (const Ref<ParticleSystem>& ref : previousParticles)
        if (ParticleSystem* system = ref.Get();
            system &&
            std::find(_particlesInCanvases.begin(), _particlesInCanvases.end(), ref) == _particlesInCanvases.end())
            system->SetDrawnByCameras(true);
}

// Visits an object in two passes over its components, then its children. The first pass settles
// layer, alpha, touches and clip, and the second collects, so a group or clip affects graphics on
// its own object whatever the order of the components.
void InterfaceSystem::Walk(SceneObject& object, WalkState state) {
    if (!object.ActiveInHierarchy())
        return;
    const Canvas* root = _layers[state.layer].root.Get();
    for (const auto& component : object.Components()) {
        Component* part = component.get();
        if (auto* canvas = dynamic_cast<Canvas*>(part);
            canvas && canvas != root && part->Enabled() && canvas->HasOwnOrder()) {
            // From here down, drawing goes to a new layer sorted by its own order. Alpha, clip and
            // touches are still inherited from above.
            Layer nested;
            nested.root = _layers[state.layer].root;
            nested.order = canvas->Order();
            nested.sequence = _layers.size();
            _layers.push_back(std::move(nested));
            state.layer = _layers.size() - 1;
        } else if (auto* group = dynamic_cast<UiGroup*>(part); group && group->Enabled()) {
            // An isolated group starts afresh and the others multiply: under a parent at 0.5, a
            // group at 0.4 gives 0.2, or 0.4 when isolated. Taking touches works likewise, with a
            // logical and.
            state.alpha = group->IsIsolated() ? group->Alpha() : state.alpha * group->Alpha();
            state.takes = group->IsIsolated() ? group->TakesTouches() : state.takes && group->TakesTouches();
        } else if (auto* clip = dynamic_cast<UiClip*>(part); clip && clip->Enabled()) {
            // The clip becomes the upright box around the four moved corners, so a rotated one
            // grows: a 100 by 100 square turned by 45 degrees clips to about 141 by 141.
            Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            Matrix4 toRoot = state.toRoot * object.GetTransform().LocalToWorld();
            for (const Vector3& corner : UiRect::Ensure(object).LocalCorners()) {
                Vector2 moved = Vector2(toRoot * Vector4(corner, 1.0f));
                low = glm::min(low, moved);
                high = glm::max(high, moved);
            }
            state.clip = Intersect(state.clip, Rect::FromMinMax(low, high));
        }
    }
    for (const auto& component : object.Components()) {
        Component* part = component.get();
        if (auto* graphic = dynamic_cast<UiGraphic*>(part); graphic && graphic->Enabled()) {
            // Recorded before the alpha and device checks, so a fully faded graphic still takes
            // touches unless its group says no, and touches work without a device.
            _touchables.push_back({graphic, state.layer, _touchables.size(), state.clip, state.takes});
            if (state.alpha <= 0.0f || !_drawing)
                continue;
            const UiMesh& mesh = graphic->Mesh();
            if (mesh.IsEmpty())
                continue;
            Layer& layer = _layers[state.layer];
            // Quads join the last step only if it holds quads. A mesh or particle system closes
            // the batch, which keeps tree order: image, image, mesh, image makes three steps.
            if (layer.steps.empty() || layer.steps.back().drawable || layer.steps.back().particles)
                layer.steps.emplace_back();
            QuadBatch& batch = layer.steps.back().quads;
            Matrix4 toRoot = state.toRoot * object.GetTransform().LocalToWorld();
            Ref<Texture> texture = graphic->DrawnTexture();
            std::optional<Vector4> clip;
            if (state.clip)
                clip = Vector4(state.clip->x, state.clip->y, state.clip->width, state.clip->height);
            // Group alpha goes into the vertex colours here, which is why a step of quads doesn't
            // use its own alpha.
            Color tint = graphic->StateTint() * Color{1.0f, 1.0f, 1.0f, state.alpha};
            // Each quad is a copy, so the graphic's mesh stays in local space. The corners move to
            // the root's space, which lets Paint draw the whole batch with one matrix.
            for (Quad quad : mesh.Quads()) {
                for (Vector3& corner : quad.corners)
                    corner = Vector3(toRoot * Vector4(corner, 1.0f));
                for (Color& color : quad.colors)
                    color = color * tint;
                // A texture set on the quad itself wins over the graphic's.
                if (!quad.texture)
                    quad.texture = texture;
                quad.clip = clip;
                batch.Add(quad);
            }
        } else if ((_textureLayers >> object.Layer() & 1u) != 0 &&
                   (dynamic_cast<Drawable*>(part) || dynamic_cast<ParticleSystem*>(part))) {
            // It isn't added to the lists of things in canvases either, so one that was there
            // before is handed back to the cameras at the end of Collect.
            continue; // a camera pictures it into a texture, which the interface shows
        } else if (auto* drawable = dynamic_cast<Drawable*>(part); drawable && part->Enabled()) {
            // Done even at alpha 0 or without a device; otherwise a mesh under a faded group would
            // show up in the cameras' pictures.
            drawable->SetDrawnByCameras(false);
            _inCanvases.emplace_back(drawable);
            if (state.alpha > 0.0f && _drawing)
                _layers[state.layer].steps.push_back({{}, drawable, {}, state.clip, state.alpha});
        } else if (auto* system = dynamic_cast<ParticleSystem*>(part); system && part->Enabled()) {
            system->SetDrawnByCameras(false);
            _particlesInCanvases.emplace_back(system);
            if (state.alpha > 0.0f && _drawing)
                _layers[state.layer].steps.push_back({{}, {}, system, state.clip, state.alpha});
        }
    }
    // Children come after their parent's own components, so they draw over it.
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), state);
}

// Draws the layers in the order given, so callers must sort them first. The root's matrix is read
// now and not at collection, so a canvas that moved since then is drawn at its present place.
void InterfaceSystem::Paint(RenderSystem& renderer, const std::vector<const Layer*>& layers, const Camera& view,
                            bool sceneDepth) {
    for (const Layer* layer : layers) {
        Canvas* root = layer->root.Get();
        if (!root)
            continue;
        const Matrix4& rootToWorld = root->GetTransform().LocalToWorld();
        Matrix4 toClip = view.ViewProjection() * rootToWorld;
        for (const Step& step : layer->steps) {
            if (!step.drawable && !step.particles) {
                renderer.DrawQuads(step.quads, toClip, sceneDepth);
                continue;
            }
            Drawable* drawable = step.drawable.Get();
            ParticleSystem* system = step.particles.Get();
            // The object may have been destroyed or disabled since it was collected; either way
            // the step is skipped.
            if (drawable ? !drawable->IsActiveAndEnabled() : !system || !system->IsActiveAndEnabled())
                continue;
            OnTopDrawing how;
            how.alpha = step.alpha;
            how.sceneDepth = sceneDepth;
            if (step.clip) {
                // The clip's corners as the view shows them, in its screen pixels.
                Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
                // All four corners are needed, since a canvas tilted to the view can have its
                // extremes at any of them.
                for (Vector2 corner :
                     {step.clip->Min(), step.clip->Max(), Vector2(step.clip->Min().x, step.clip->Max().y),
                      Vector2(step.clip->Max().x, step.clip->Min().y)}) {
                    Vector2 screen = Vector2(view.WorldToScreen(Vector3(rootToWorld * Vector4(corner, 0.0f, 1.0f))));
                    low = glm::min(low, screen);
                    high = glm::max(high, screen);
                }
                // Lower corner, then size, the same layout as the clip of a quad.
                how.clip = Vector4(low, high - low);
            }
            if (drawable)
                renderer.DrawDrawable(*drawable, view, how);
            else
                renderer.DrawParticles(*system, view, how);
        }
    }
}

// The sort is stable, so layers of equal order stay in the order they were collected and later
// canvases draw on top.
void InterfaceSystem::PaintOverScreen(RenderSystem& renderer) {
    std::vector<const Layer*> layers;
    for (const Layer& layer : _layers)
        if (const Canvas* root = layer.root.Get(); root && DrawsOnScreen(*root))
            layers.push_back(&layer);
    std::stable_sort(layers.begin(), layers.end(), [](const Layer* a, const Layer* b) { return a->order < b->order; });
    Paint(renderer, layers, ScreenView(), false);
}

// A single quad has to cover the area; two that cover half each don't count together. Steps with
// meshes or particles hold no quads and so never count.
bool InterfaceSystem::CoversScreen(Vector4 area) const {
    for (const Layer& layer : _layers) {
        const Canvas* root = layer.root.Get();
        if (!root || !DrawsOnScreen(*root))
            continue;
        // The screen's view shows the world's x and y as game screen pixels.
        const Matrix4& toScreen = root->GetTransform().LocalToWorld();
        for (const Step& step : layer.steps)
            for (const Quad& quad : step.quads.Quads())
                if (CoversOpaquely(quad, toScreen, area))
                    return true;
    }
    return false;
}

// Takes the canvases bound to this camera and the world canvases on a layer it sees. Depth is
// measured to the root along the camera's forward direction, so a nested layer has the same depth
// as its root and stays after it when their orders are equal too.
void InterfaceSystem::PaintOverCamera(RenderSystem& renderer, Camera& camera) {
    std::vector<std::pair<float, const Layer*>> found;
    Vector3 eye = camera.Position();
    for (const Layer& layer : _layers) {
        const Canvas* root = layer.root.Get();
        if (!root)
            continue;
        bool mine = root->Mode() == CanvasMode::Camera && root->GetCamera() == &camera;
        bool seen = root->Mode() == CanvasMode::World && camera.SeesLayer(root->Owner().Layer());
        if (mine || seen)
            found.emplace_back(glm::dot(root->GetTransform().Position() - eye, camera.Forward()), &layer);
    }
    // Lower orders first; among equal ones the farther plane first, so the nearer draws over it.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second->order != b.second->order)
            return a.second->order < b.second->order;
        return a.first > b.first;
    });
    std::vector<const Layer*> layers;
    for (const auto& [distance, layer] : found)
        layers.push_back(layer);
    Paint(renderer, layers, camera, true);
}

// Tests each touchable against the ray of its own canvas's camera and sorts what is left by rank.
std::vector<UiHit> InterfaceSystem::RaycastAll(Vector2 screenPoint) {
    struct Found {
        UiHit hit;
        std::tuple<int, float, int, float, size_t, size_t> rank; ///< greater is nearer the eye
    };
    std::vector<Found> found;
    for (const Touchable& touchable : _touchables) {
        UiGraphic* graphic = touchable.graphic.Get();
        const Layer& layer = _layers[touchable.layer];
        Canvas* root = layer.root.Get();
        if (!graphic || !root || !touchable.takes || !graphic->TakesTouches() || !graphic->IsActiveAndEnabled())
            continue;
        Camera* view = root->ViewCamera();
        // A camera that draws into a texture has no direct place on the screen, so its canvases
        // get no hits here.
        if (!view || view->Target())
            continue;
        Ray ray = view->ScreenRay(screenPoint);
        Transform& transform = graphic->GetTransform();
        Matrix4 toLocal = transform.WorldToLocal();
        // The ray is moved into the graphic's space, where the graphic lies in the plane z = 0; w
        // = 0 keeps translation out of the direction. With origin z -10 and direction z 2, the
        // plane is met at along = 5.
        Vector3 origin = Vector3(toLocal * Vector4(ray.Origin(), 1.0f));
        Vector3 direction = Vector3(toLocal * Vector4(ray.Direction(), 0.0f));
        // The ray runs along the plane, and the division below would blow up.
        if (std::abs(direction.z) < 1e-9f)
            continue;
        float along = -origin.z / direction.z;
        Vector2 local = Vector2(origin + direction * along);
        if (!graphic->Frame().GetRect().Contains(local))
            continue;
        Vector3 world = transform.TransformPoint(Vector3(local, 0.0f));
        float distance = glm::dot(world - ray.Origin(), ray.Direction());
        // The plane was met behind the ray's start.
        if (distance < 0.0f)
            continue;
        // Clips were collected in the root's space, so the world point is taken back there.
        if (touchable.clip && !touchable.clip->Contains(Vector2(root->GetTransform().InverseTransformPoint(world))))
            continue;
        if (!graphic->AcceptsHitAt(local))
            continue;
        bool refused = false;
        // Asks the filters on the graphic's object and on each parent up to the root canvas's
        // object; one refusal is enough, and objects above the root aren't asked.
        for (SceneObject* at = &graphic->Owner(); at && !refused; at = at->Parent()) {
            for (const auto& component : at->Components())
                if (auto* filter = dynamic_cast<IHitFilter*>(component.get());
                    filter && component->Enabled() && !filter->AcceptsHit(screenPoint, *view)) {
                    refused = true;
                    break;
                }
            if (at == &root->Owner())
                break;
        }
        if (refused)
            continue;
        Found entry;
        entry.hit.graphic = graphic;
        entry.hit.object = &graphic->Owner();
        entry.hit.canvas = root;
        entry.hit.camera = view;
        entry.hit.worldPosition = world;
        entry.hit.worldNormal = -transform.Forward();
        entry.hit.distance = distance;
        bool onScreen = DrawsOnScreen(*root);
        // Compared from left to right: screen canvases first, then higher camera order, higher
        // layer order, smaller distance (hence the minus), later layer, later graphic. On one
        // screen, order 5 beats order 3 even when it lies farther away. The unique last index
        // leaves no ties.
        entry.rank = {onScreen ? 1 : 0, onScreen ? 0.0f : view->Order(), layer.order, -distance, layer.sequence,
                      touchable.index};
        found.push_back(entry);
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.rank > b.rank; });
    std::vector<UiHit> hits;
    for (const Found& entry : found)
        hits.push_back(entry.hit);
    return hits;
}

// Uses the first of the sorted hits, so it always agrees with RaycastAll about what is on top.
std::optional<PointerHit> InterfaceSystem::Raycast(Vector2 screenPoint) {
    std::vector<UiHit> hits = RaycastAll(screenPoint);
    if (hits.empty())
        return std::nullopt;
    const UiHit& top = hits.front();
    const Canvas* canvas = top.canvas.Get();
    PointerHit hit;
    hit.object = top.object;
    if (canvas && !DrawsOnScreen(*canvas))
        hit.camera = top.camera;
    hit.worldPosition = top.worldPosition;
    hit.worldNormal = top.worldNormal;
    hit.distance = top.distance;
    hit.rank = HitRank::Interface;
    return hit;
}
