#include "Engine/Rendering/RenderSystem.h"

#include <chrono>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawable.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/GpuResources.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleMeshes.h"
#include "Engine/Rendering/ShaderLibrary.h"
#include "Engine/Rendering/TargetTexture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/Log.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

/// How far from the camera shadows reach, in world units.
constexpr float ShadowDistance = 60.0f;
constexpr int InstanceFloats = 16;
constexpr int QuadVertexFloats = 13; // position 3, colour 4, uv 2, clip 4

struct Frustum {
    std::array<Vector4, 6> planes;

    static Frustum Of(const Matrix4& m) {
        auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        Frustum frustum;
        frustum.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                          row(3) - row(1), row(3) + row(2), row(3) - row(2)};
        return frustum;
    }

    bool Touches(const MeshBounds& box) const {
        for (const Vector4& plane : planes) {
            Vector3 far{plane.x >= 0 ? box.max.x : box.min.x, plane.y >= 0 ? box.max.y : box.min.y,
                        plane.z >= 0 ? box.max.z : box.min.z};
            if (glm::dot(Vector3(plane), far) + plane.w < 0.0f)
                return false;
        }
        return true;
    }
};

/// An occluding face of a drawable's mesh as one perspective camera sees it.
struct Occluder {
    std::array<Vector2, 4> onScreen{}; ///< the face's corners in normalised device coordinates, in order round it
    float farthest = 0.0f; ///< the greatest depth of its corners along the camera's view

    /// Empty unless the camera sees the face's outside and draws all of it, between its near and far planes.
    static std::optional<Occluder> Of(const MeshOccluder& face, const Matrix4& model, const Matrix4& viewProjection,
                                      Vector3 eye) {
        glm::mat3 linear(model);
        Vector3 corner = Vector3(model * Vector4(face.corner, 1.0f));
        Vector3 edgeA = linear * face.edgeA, edgeB = linear * face.edgeB;
        Vector3 normal = glm::cross(edgeA, edgeB);
        if (glm::determinant(linear) < 0.0f)
            normal = -normal;
        if (glm::dot(normal, eye - corner) < 1e-6f)
            return std::nullopt;
        Occluder occluder;
        const std::array<Vector3, 4> corners{corner, corner + edgeA, corner + edgeA + edgeB, corner + edgeB};
        for (size_t i = 0; i < corners.size(); ++i) {
            Vector4 clip = viewProjection * Vector4(corners[i], 1.0f);
            if (clip.w <= 1e-6f || clip.z < -clip.w || clip.z > clip.w)
                return std::nullopt;
            occluder.onScreen[i] = Vector2(clip) / clip.w;
            occluder.farthest = std::max(occluder.farthest, clip.w);
        }
        return occluder;
    }

    /// Whether the face covers a point of the picture, in normalised device coordinates.
    bool Covers(Vector2 point) const {
        float turn = 0.0f;
        for (size_t i = 0; i < onScreen.size(); ++i) {
            Vector2 edge = onScreen[(i + 1) % onScreen.size()] - onScreen[i];
            Vector2 toPoint = point - onScreen[i];
            float side = edge.x * toPoint.y - edge.y * toPoint.x;
            if (side * turn < 0.0f)
                return false;
            if (side != 0.0f)
                turn = side;
        }
        return true;
    }
};

/// A coarse grid over one camera's picture that holds, for each cell, the nearest depth behind which some
/// occluding face covers all of the cell. Faces that meet or overlap so add up to one wall.
class OcclusionGrid {
public:
    static constexpr int Cells = 64; ///< along each side of the picture

    OcclusionGrid() : _depth(size_t(Cells * Cells), std::numeric_limits<float>::infinity()) {}

    bool IsEmpty() const { return _empty; }

    void Add(const Occluder& face) {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (Vector2 corner : face.onScreen) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        auto [x0, y0] = CellOf(low);
        auto [x1, y1] = CellOf(high);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vector2 cellLow = Vector2(x, y) * (2.0f / Cells) - 1.0f;
                Vector2 cellHigh = cellLow + 2.0f / Cells;
                if (face.Covers(cellLow) && face.Covers(cellHigh) && face.Covers({cellLow.x, cellHigh.y}) &&
                    face.Covers({cellHigh.x, cellLow.y})) {
                    float& depth = _depth[size_t(y * Cells + x)];
                    depth = std::min(depth, face.farthest);
                    _empty = false;
                }
            }
    }

    /// Whether every cell that the box can cover holds a face nearer than all of the box.
    bool Hides(const MeshBounds& box, const Matrix4& viewProjection) const {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i < 8; ++i) {
            Vector3 point{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
            Vector4 clip = viewProjection * Vector4(point, 1.0f);
            if (clip.w <= 1e-6f)
                return false;
            Vector2 ndc = Vector2(clip) / clip.w;
            low = glm::min(low, ndc);
            high = glm::max(high, ndc);
            nearest = std::min(nearest, clip.w);
        }
        auto [x0, y0] = CellOf(low);
        auto [x1, y1] = CellOf(high);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (!(_depth[size_t(y * Cells + x)] < nearest))
                    return false;
        return true;
    }

private:
    static std::pair<int, int> CellOf(Vector2 ndc) {
        Vector2 at = glm::clamp((ndc + 1.0f) * (0.5f * Cells), Vector2(0.0f), Vector2(Cells - 1));
        return {int(at.x), int(at.y)};
    }

    std::vector<float> _depth;
    bool _empty = true;
};

/// Whether every material of the drawable hides what is behind its surface.
bool HidesWhatIsBehind(const Drawable& drawable) {
    const auto& materials = drawable.SharedMaterials();
    return !materials.empty() && std::all_of(materials.begin(), materials.end(), [](const Ref<Material>& material) {
        return material && material->HidesWhatIsBehind();
    });
}

/// Whether nothing the drawable draws shows through a nearer surface.
bool IsHiddenByNearer(const Drawable& drawable) {
    const auto& materials = drawable.SharedMaterials();
    return std::all_of(materials.begin(), materials.end(),
                       [](const Ref<Material>& material) { return !material || material->IsHiddenByNearer(); });
}

/// Below this many pixels across, a drawable covers hardly a sample of its pixel, and is left out.
constexpr float SmallestDrawnPixels = 0.25f;

/// How many pixels a world box spans on a picture of that size, the more of its width and height; infinite when a
/// corner lies at or behind the eye, where its projection says nothing.
float PixelSpan(const Matrix4& viewProjection, const MeshBounds& box, Vector2 pixels) {
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
        Vector4 clip = viewProjection * Vector4(corner, 1.0f);
        if (clip.w <= 1e-6f)
            return std::numeric_limits<float>::infinity();
        Vector2 ndc = Vector2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    Vector2 span = (high - low) * 0.5f * pixels;
    return std::max(span.x, span.y);
}

/// The part of the window's picture that a camera without a target draws into.
PixelRect ScreenArea(const Camera& camera, glm::ivec2 windowSize) {
    PixelRect box = GameScreen::LetterboxFor(windowSize);
    Vector4 rect = glm::clamp(camera.Viewport(), Vector4(0.0f), Vector4(1.0f));
    int x0 = box.x + int(std::lround(rect.x * float(box.width)));
    int y0 = box.y + int(std::lround(rect.y * float(box.height)));
    int x1 = box.x + int(std::lround(std::min(rect.x + rect.z, 1.0f) * float(box.width)));
    int y1 = box.y + int(std::lround(std::min(rect.y + rect.w, 1.0f) * float(box.height)));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

/// A box in the light's space around the corners of a world box.
MeshBounds Reframe(const Matrix4& view, const MeshBounds& box) {
    MeshBounds out{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
        Vector3 moved = Vector3(view * Vector4(corner, 1.0f));
        out.min = glm::min(out.min, moved);
        out.max = glm::max(out.max, moved);
    }
    return out;
}

/// World to the light's space: +z along the light, +x and +y across it.
Matrix4 LightView(Vector3 direction) {
    Vector3 forward = glm::normalize(direction);
    Vector3 up = std::abs(forward.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Vector3 right = glm::normalize(glm::cross(up, forward));
    up = glm::cross(forward, right);
    Matrix4 view(1.0f);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = right[i];
        view[i][1] = up[i];
        view[i][2] = forward[i];
    }
    return view;
}

/// The same power of 2.2 as the shaders take, so that lights and surfaces agree.
Vector3 ToLinear(Color color) {
    return glm::pow(glm::max(Vector3(color.r, color.g, color.b), Vector3(0.0f)), Vector3(2.2f));
}

Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

GLenum CompareOf(CompareFunction function) {
    static constexpr GLenum table[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return table[int(function)];
}

GLenum StencilOf(StencilOperation operation) {
    static constexpr GLenum table[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                       GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return table[int(operation)];
}

void ApplyBlend(BlendMode blend) {
    switch (blend) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        return;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    }
}

constexpr int AllChannels = 15;

/// channels as Material::ColorMask gives them.
void ApplyColorMask(int channels) {
    glColorMask(channels & 8 ? GL_TRUE : GL_FALSE, channels & 4 ? GL_TRUE : GL_FALSE, channels & 2 ? GL_TRUE : GL_FALSE,
                channels & 1 ? GL_TRUE : GL_FALSE);
}

void ApplyState(const Material& material, bool twoSided, bool mirrored, bool faded) {
    ApplyBlend(faded && material.Blend() == BlendMode::Opaque ? BlendMode::Alpha : material.Blend());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(CompareOf(material.DepthTest()));
    glDepthMask(material.DepthWrite() ? GL_TRUE : GL_FALSE);
    if (twoSided || material.Cull() == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(material.Cull() == CullMode::Front ? GL_FRONT : GL_BACK);
    }
    // Our triangles wind clockwise seen from outside; a mirroring matrix turns them round.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    ApplyColorMask(material.ColorMask());
    const StencilState& stencil = material.Stencil();
    if (stencil.enabled) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(CompareOf(stencil.compare), stencil.reference, GLuint(stencil.readMask));
        glStencilOp(StencilOf(stencil.fail), StencilOf(stencil.depthFail), StencilOf(stencil.pass));
        glStencilMask(GLuint(stencil.writeMask));
    } else {
        glDisable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
    }
}

void SetUniform(const GpuProgram& program, const char* name, const Matrix4& value) {
    if (int at = program.Uniform(name); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void SetUniform(const GpuProgram& program, const char* name, Vector3 value) {
    if (int at = program.Uniform(name); at >= 0)
        glUniform3fv(at, 1, glm::value_ptr(value));
}

void SetUniform(const GpuProgram& program, const char* name, Vector4 value) {
    if (int at = program.Uniform(name); at >= 0)
        glUniform4fv(at, 1, glm::value_ptr(value));
}

void SetUniform(const GpuProgram& program, const char* name, float value) {
    if (int at = program.Uniform(name); at >= 0)
        glUniform1f(at, value);
}

Image ReadFramebuffer(GLuint framebuffer, glm::ivec2 size) {
    Image image(size.x, size.y);
    std::vector<uint8_t> rows(image.pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    size_t rowBytes = size_t(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&rows[size_t(size.y - 1 - y) * rowBytes], rowBytes, &image.pixels[size_t(y) * rowBytes]);
    return image;
}

} // namespace

/// One material of one drawable, ready to draw.
struct RenderSystem::Item {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const ShaderInfo* shader = nullptr;
    Matrix4 model{1.0f};
    float depth = 0.0f;
    bool mirrored = false;
    bool twoSided = false;
    bool receivesShadows = true;
    int sortingOrder = 0; ///< breaks ties of depth among transparent things: higher draws later
    float alpha = 1.0f; ///< the interface's fading; below 1 an opaque material is blended
};

/// What every draw of one camera shares.
struct RenderSystem::Pass {
    Matrix4 viewProjection{1.0f};
    Vector3 cameraPosition{0.0f};
    Vector3 cameraForward{0.0f, 0.0f, 1.0f};
    bool orthographic = false;
    Vector3 lightDirection{0.3f, -0.8f, 0.5f};
    Vector3 lightColor{0.0f};
    bool shadows = false;
    Matrix4 shadowMatrix{1.0f};
    Vector4 shadow{0.0f}; ///< strength, texel, softness, normal offset
    float shadowBias = 0.0f;
    const GpuProgram* program = nullptr; ///< the one in use
};

RenderSystem::RenderSystem() : _particles(std::make_unique<ParticleMeshes>()) {}

RenderSystem::~RenderSystem() {
    SetDevice(nullptr);
}

void RenderSystem::SetDevice(std::unique_ptr<GraphicsDevice> device) {
    if (_device) {
        _device->MakeCurrent();
        _gpu.reset();
    }
    _device = std::move(device);
    if (_device) {
        _device->MakeCurrent();
        _gpu = std::make_unique<GpuResources>();
        GameScreen::SetWindowSize(_device->Size());
    }
}

void RenderSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Drawing)
        return;
    if (!_drawsEachFrame) {
        _lastDrawMilliseconds = 0.0;
        return;
    }
    auto start = std::chrono::steady_clock::now();
    DrawFrame();
    _lastDrawMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void RenderSystem::BeginFrameStats() {
    _current = {};
    _inFrame = true;
}

void RenderSystem::EndFrameStats() {
    _inFrame = false;
    _last = _current;
    _peakDrawCalls = std::max(_peakDrawCalls, _current.drawCalls);
    _peakTriangles = std::max(_peakTriangles, _current.triangles);
}

void RenderSystem::CountDraw(int indexCount, int instances) {
    _current.drawCalls += 1;
    _current.triangles += int64_t(indexCount / 3) * instances;
}

void RenderSystem::DrawFrame() {
    if (!_device) {
        _overlay.Clear();
        return;
    }
    _device->MakeCurrent();
    BeginFrameStats();
    glm::ivec2 size = _device->Size();
    GameScreen::SetWindowSize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, _device->PictureFramebuffer());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : World::Current().FindAll<Camera>())
        if (camera->IsActiveAndEnabled())
            cameras.emplace_back(camera);
    std::sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
        bool aTarget = bool(a->Target()), bTarget = bool(b->Target());
        if (aTarget != bTarget)
            return aTarget;
        if (a->Order() != b->Order())
            return a->Order() < b->Order();
        return a->InstanceId() < b->InstanceId();
    });
    auto* painter = World::Current().GetSystem<InterfacePainter>();
    for (const Ref<Camera>& camera : cameras)
        if (Camera* live = camera.Get(); live && live->IsActiveAndEnabled() &&
                                         (!live->Target() || live->DrawsEveryFrame()) &&
                                         !IsHiddenByInterface(*live, painter))
            DrawCamera(*live);

    if (painter || !_overlay.IsEmpty()) {
        PixelRect box = GameScreen::LetterboxFor(size);
        glBindFramebuffer(GL_FRAMEBUFFER, _device->PictureFramebuffer());
        glViewport(box.x, box.y, box.width, box.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
        if (painter)
            painter->PaintOverScreen(*this);
        Matrix4 toClip =
            glm::orthoLH_NO(0.0f, float(GameScreen::Width), 0.0f, float(GameScreen::Height), -1000.0f, 1000.0f);
        DrawQuadsNow(_overlay, toClip, false);
        _overlay.Clear();
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (++_framesDrawn % 60 == 0)
        _gpu->Collect();
    EndFrameStats();
}

bool RenderSystem::IsHiddenByInterface(const Camera& camera, const InterfacePainter* painter) const {
    if (camera.Target())
        return false;
    Vector4 rect = glm::clamp(camera.Viewport(), Vector4(0.0f), Vector4(1.0f));
    Vector2 size = GameScreen::Size();
    Vector4 area{rect.x * size.x, rect.y * size.y, std::min(rect.z, 1.0f - rect.x) * size.x,
                 std::min(rect.w, 1.0f - rect.y) * size.y};
    if (area.z <= 0.0f || area.w <= 0.0f)
        return false;
    if (painter && painter->CoversScreen(area))
        return true;
    return std::any_of(_overlay.Quads().begin(), _overlay.Quads().end(),
                       [&](const Quad& quad) { return CoversOpaquely(quad, Matrix4(1.0f), area); });
}

void RenderSystem::DrawCamera(Camera& camera) {
    if (!_device)
        return;
    _device->MakeCurrent();
    bool ownStats = !_inFrame;
    if (ownStats)
        BeginFrameStats();

    World::Guard(camera, "before draw", [&] { camera.BeforeDraw.Raise(camera); });

    Pass pass;
    pass.viewProjection = camera.ViewProjection();
    pass.cameraPosition = camera.Position();
    pass.cameraForward = camera.Forward();
    pass.orthographic = camera.GetProjection() == Projection::Orthographic;
    Frustum frustum = Frustum::Of(pass.viewProjection);
    Matrix4 view = camera.ViewMatrix();
    const TargetTexture* drawnInto = camera.Target().Get();
    PixelRect onScreen = ScreenArea(camera, _device->Size());
    Vector2 pixels =
        drawnInto ? Vector2(drawnInto->Width(), drawnInto->Height()) : Vector2(onScreen.width, onScreen.height);

    struct InView {
        Drawable* drawable;
        const Mesh* mesh;
        MeshBounds bounds;
        Matrix4 model;
    };
    std::vector<InView> candidates;
    OcclusionGrid occlusion;
    std::vector<Ref<Drawable>> drawables = Drawable::Enabled();
    for (const Ref<Drawable>& ref : drawables) {
        Drawable* drawable = ref.Get();
        if (!drawable || !drawable->IsActiveAndEnabled() || !drawable->DrawnByCameras() ||
            !camera.SeesLayer(drawable->Owner().Layer()))
            continue;
        MeshBounds bounds = drawable->WorldBounds();
        if (bounds.IsEmpty())
            continue;
        if (!frustum.Touches(bounds) || PixelSpan(pass.viewProjection, bounds, pixels) < SmallestDrawnPixels) {
            ++_current.culled;
            continue;
        }
        const Mesh* mesh = drawable->MeshFor(camera);
        if (!mesh || mesh->Data().IsEmpty())
            continue;
        Matrix4 model = drawable->DrawMatrix();
        if (!pass.orthographic && !mesh->Data().occluders.empty() && HidesWhatIsBehind(*drawable))
            for (const MeshOccluder& face : mesh->Data().occluders)
                if (auto occluder = Occluder::Of(face, model, pass.viewProjection, pass.cameraPosition))
                    occlusion.Add(*occluder);
        candidates.push_back({drawable, mesh, bounds, model});
    }

    std::vector<Item> opaque, transparent;
    for (const auto& [drawable, mesh, bounds, model] : candidates) {
        // A drawable's own faces lie within its box, so they never count as nearer than all of it.
        if (!occlusion.IsEmpty() && IsHiddenByNearer(*drawable) && occlusion.Hides(bounds, pass.viewProjection)) {
            ++_current.occluded;
            continue;
        }
        float depth = (view * Vector4(bounds.Center(), 1.0f)).z;
        bool mirrored = glm::determinant(Matrix4(model)) < 0.0f;
        for (const Ref<Material>& materialRef : drawable->SharedMaterials()) {
            const Material* material = materialRef.Get();
            const ShaderInfo* shader = material ? ShaderLibrary::Find(material->Shader()) : nullptr;
            if (!shader)
                continue;
            Item item{
                mesh, material, shader, model, depth, mirrored, drawable->IsTwoSided(), drawable->ReceivesShadows()};
            (material->IsTransparent() ? transparent : opaque).push_back(item);
        }
    }
    // Particles always join the transparent queue, whatever their material's queue says of its place in it.
    auto inView = [&](const MeshBounds& box) { return frustum.Touches(box); };
    for (const ParticleDraw& draw : _particles->Build(camera, inView, _current.culled))
        if (const ShaderInfo* shader = ShaderLibrary::Find(draw.material->Shader())) {
            float depth = (view * Vector4(draw.bounds.Center(), 1.0f)).z;
            transparent.push_back(
                {draw.mesh, draw.material, shader, Matrix4(1.0f), depth, false, true, false, draw.sortingOrder});
        }

    const Light* light = KeyLight(pass);

    // The shadow map covers what the camera sees of the receivers, and whatever stands between them and the light.
    if (light && light->CastsShadows() && light->ShadowStrength() > 0.0f && camera.DrawsShadows()) {
        Matrix4 lightView = LightView(pass.lightDirection);
        MeshBounds receivers{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
        for (const Item& item : opaque)
            if (item.receivesShadows) {
                MeshBounds box = Reframe(lightView * item.model, item.mesh->Bounds());
                receivers.min = glm::min(receivers.min, box.min);
                receivers.max = glm::max(receivers.max, box.max);
            }
        MeshBounds seen{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
        float farDepth = std::min(camera.FarPlane(), std::max(camera.NearPlane(), 0.0f) + ShadowDistance);
        for (int i = 0; i < 8; ++i) {
            Vector3 corner{float(i & 1), float(i >> 1 & 1), i & 4 ? farDepth : camera.NearPlane()};
            Vector3 world = camera.ViewportToWorld(corner);
            Vector3 moved = Vector3(lightView * Vector4(world, 1.0f));
            seen.min = glm::min(seen.min, moved);
            seen.max = glm::max(seen.max, moved);
        }
        Vector2 low = glm::max(Vector2(receivers.min), Vector2(seen.min));
        Vector2 high = glm::min(Vector2(receivers.max), Vector2(seen.max));
        if (!receivers.IsEmpty() && low.x < high.x && low.y < high.y) {
            float side = std::max(high.x - low.x, high.y - low.y) * 1.02f;
            float texel = side / float(ShadowMapSize);
            Vector2 center = (low + high) * 0.5f;
            // Whole texels keep the shadow's edge from crawling as the camera moves.
            Vector2 origin = glm::floor((center - side * 0.5f) / texel) * texel;
            float nearest = receivers.min.z;
            float farthest = receivers.max.z;
            struct Caster {
                const Mesh* mesh;
                Matrix4 model;
            };
            std::vector<Caster> casters;
            for (const Ref<Drawable>& ref : drawables) {
                Drawable* drawable = ref.Get();
                if (!drawable || !drawable->IsActiveAndEnabled() || !drawable->CastsShadows() ||
                    !drawable->DrawnByCameras() || !camera.SeesLayer(drawable->Owner().Layer()))
                    continue;
                const Material* material = drawable->SharedMaterial().Get();
                if (!material || material->IsTransparent())
                    continue;
                MeshBounds bounds = drawable->WorldBounds();
                if (bounds.IsEmpty())
                    continue;
                MeshBounds box = Reframe(lightView, bounds);
                if (box.max.x < origin.x || box.min.x > origin.x + side || box.max.y < origin.y ||
                    box.min.y > origin.y + side || box.min.z > farthest)
                    continue;
                const Mesh* mesh = drawable->MeshFor(camera);
                if (!mesh || mesh->Data().IsEmpty())
                    continue;
                nearest = std::min(nearest, box.min.z);
                casters.push_back({mesh, drawable->DrawMatrix()});
            }
            nearest -= light->ShadowNearPlane();
            farthest += 0.01f;
            Matrix4 lightProjection =
                glm::orthoLH_NO(origin.x, origin.x + side, origin.y, origin.y + side, nearest, farthest);
            Matrix4 lightViewProjection = lightProjection * lightView;
            Matrix4 toTexture = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
            pass.shadowMatrix = toTexture * lightViewProjection;
            pass.shadows = true;
            pass.shadow = {std::clamp(light->ShadowStrength(), 0.0f, 1.0f), 1.0f / float(ShadowMapSize),
                           light->ShadowSoftness(), light->ShadowNormalBias() * texel};
            pass.shadowBias = light->ShadowBias() / std::max(farthest - nearest, 1e-4f) * 0.5f;

            const GpuProgram* program = _gpu->ProgramFor(ShaderLibrary::ShadowCaster(), {});
            GLuint framebuffer = _gpu->ShadowFramebuffer(ShadowMapSize);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            const GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
            glViewport(0, 0, ShadowMapSize, ShadowMapSize);
            glDisable(GL_SCISSOR_TEST);
            glDisable(GL_BLEND);
            glDisable(GL_STENCIL_TEST);
            glDisable(GL_CULL_FACE);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.5f, 4.0f);
            if (program) {
                glUseProgram(program->program);
                SetUniform(*program, "uViewProjection", lightViewProjection);
                std::sort(casters.begin(), casters.end(),
                          [](const Caster& a, const Caster& b) { return a.mesh->InstanceId() < b.mesh->InstanceId(); });
                std::vector<float> matrices;
                for (size_t begin = 0; begin < casters.size();) {
                    size_t end = begin;
                    matrices.clear();
                    while (end < casters.size() && casters[end].mesh == casters[begin].mesh) {
                        const float* m = glm::value_ptr(casters[end].model);
                        matrices.insert(matrices.end(), m, m + InstanceFloats);
                        ++end;
                    }
                    const GpuMesh* gpu = _gpu->MeshFor(*casters[begin].mesh);
                    if (gpu) {
                        glBindVertexArray(gpu->vertexArray);
                        glBindBuffer(GL_ARRAY_BUFFER, _gpu->StreamBuffer(0));
                        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(matrices.size() * sizeof(float)), matrices.data(),
                                     GL_STREAM_DRAW);
                        for (GLuint column = 0; column < 4; ++column)
                            glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, InstanceFloats * sizeof(float),
                                                  reinterpret_cast<const void*>(column * 4 * sizeof(float)));
                        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                                                GLsizei(end - begin));
                    }
                    begin = end;
                }
            }
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }

    // Where the camera draws.
    const TargetTexture* target = camera.Target().Get();
    GLuint framebuffer = _device->PictureFramebuffer();
    PixelRect area;
    const GpuTexture* gpuTarget = nullptr;
    if (target) {
        gpuTarget = &_gpu->TargetFor(*target);
        framebuffer = gpuTarget->drawFramebuffer ? gpuTarget->drawFramebuffer : gpuTarget->framebuffer;
        area = {0, 0, gpuTarget->size.x, gpuTarget->size.y};
    } else {
        area = ScreenArea(camera, _device->Size());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLenum back = framebuffer == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &back);
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    if (camera.Clear() != CameraClear::Nothing) {
        GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        if (camera.Clear() == CameraClear::Color) {
            Color background = target ? Color::Clear : camera.Background();
            glClearColor(background.r, background.g, background.b, background.a);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        glClear(bits);
    }

    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.material->RenderQueue() != b.material->RenderQueue())
            return a.material->RenderQueue() < b.material->RenderQueue();
        if (a.shader != b.shader)
            return a.shader->name < b.shader->name;
        if (a.material->LookHash() != b.material->LookHash())
            return a.material->LookHash() < b.material->LookHash();
        if (a.mesh != b.mesh)
            return a.mesh->InstanceId() < b.mesh->InstanceId();
        if (std::tie(a.mirrored, a.twoSided, a.receivesShadows) != std::tie(b.mirrored, b.twoSided, b.receivesShadows))
            return std::tie(a.mirrored, a.twoSided, a.receivesShadows) <
                   std::tie(b.mirrored, b.twoSided, b.receivesShadows);
        return a.material->InstanceId() < b.material->InstanceId();
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.material->RenderQueue() != b.material->RenderQueue())
            return a.material->RenderQueue() < b.material->RenderQueue();
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.sortingOrder < b.sortingOrder;
    });

    for (size_t begin = 0; begin < opaque.size();) {
        size_t end = begin + 1;
        const Item& first = opaque[begin];
        while (end < opaque.size() && opaque[end].mesh == first.mesh && opaque[end].mirrored == first.mirrored &&
               opaque[end].twoSided == first.twoSided && opaque[end].receivesShadows == first.receivesShadows &&
               opaque[end].material->LooksLike(*first.material))
            ++end;
        DrawRun(pass, opaque, begin, end);
        begin = end;
    }
    for (size_t i = 0; i < transparent.size(); ++i)
        DrawRun(pass, transparent, i, i + 1);
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    if (auto* painter = World::Current().GetSystem<InterfacePainter>()) {
        glm::ivec2 pictureSize = gpuTarget ? gpuTarget->size : _device->Size();
        _painted = {true, false, framebuffer, area.x, area.y, area.width, area.height, pictureSize};
        painter->PaintOverCamera(*this, camera);
        _painted = {};
    }

    World::Guard(camera, "after draw", [&] { camera.AfterDraw.Raise(camera); });

    if (gpuTarget && gpuTarget->drawFramebuffer) {
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gpuTarget->drawFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpuTarget->framebuffer);
        glBlitFramebuffer(0, 0, area.width, area.height, 0, 0, area.width, area.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, _device->PictureFramebuffer());
    if (ownStats)
        EndFrameStats();
}

const Light* RenderSystem::KeyLight(Pass& pass) const {
    for (Light* light : World::Current().FindAll<Light>())
        if (light->IsActiveAndEnabled()) {
            pass.lightDirection = glm::normalize(light->Direction());
            pass.lightColor = ToLinear(light->GetColor()) * light->Intensity();
            return light;
        }
    return nullptr;
}

void RenderSystem::DrawRun(Pass& pass, const std::vector<Item>& items, size_t begin, size_t end) {
    const Environment& environment = Environment::Current();
    const Item& first = items[begin];
    const GpuProgram* program = _gpu->ProgramFor(*first.shader, first.material->Keywords());
    const GpuMesh* gpu = _gpu->MeshFor(*first.mesh);
    if (!program || !gpu)
        return;
    if (program != pass.program) {
        pass.program = program;
        glUseProgram(program->program);
        SetUniform(*program, "uViewProjection", pass.viewProjection);
        SetUniform(*program, "uCameraPosition", pass.cameraPosition);
        SetUniform(*program, "uCameraForward", pass.cameraForward);
        SetUniform(*program, "uOrthographic", pass.orthographic ? 1.0f : 0.0f);
        SetUniform(*program, "uLightDirection", pass.lightDirection);
        SetUniform(*program, "uLightColor", pass.lightColor);
        SetUniform(*program, "uSkyColor", ToLinear(environment.skyColor) * environment.ambientIntensity);
        SetUniform(*program, "uGroundColor", ToLinear(environment.groundColor) * environment.ambientIntensity);
        SetUniform(*program, "uShadowMatrix", pass.shadowMatrix);
        SetUniform(*program, "uShadowBias", pass.shadowBias);
        SetUniform(*program, "uFog",
                   Vector4(environment.fog ? 1.0f : 0.0f, environment.fogStart, environment.fogEnd, 0.0f));
        SetUniform(*program, "uFogColor", Rgb(environment.fogColor));
    }
    const Material& material = *first.material;
    for (const auto& [name, value] : material.Floats())
        if (int at = program->Uniform("m_" + name); at >= 0)
            glUniform1f(at, value);
    for (const auto& [name, value] : material.Colors())
        if (int at = program->Uniform("m_" + name); at >= 0)
            glUniform4f(at, value.r, value.g, value.b, value.a);
    for (const auto& [name, value] : material.Vectors())
        if (int at = program->Uniform("m_" + name); at >= 0)
            glUniform4fv(at, 1, glm::value_ptr(value));
    SetUniform(*program, "uShadow", pass.shadows && first.receivesShadows ? pass.shadow : Vector4(0.0f));
    SetUniform(*program, "uOpaque", material.IsTransparent() ? 0.0f : 1.0f);
    float fade = std::clamp(first.alpha, 0.0f, 1.0f);
    bool faded = fade < 1.0f;
    SetUniform(*program, "uTint",
               material.Blend() == BlendMode::Premultiplied ? Vector4(fade) : Vector4(1.0f, 1.0f, 1.0f, fade));
    for (const auto& [name, unit] : program->samplerUnits) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        if (name == "uShadowMap")
            glBindTexture(GL_TEXTURE_2D, pass.shadows ? _gpu->ShadowTexture() : _gpu->NoShadowTexture());
        else
            glBindTexture(GL_TEXTURE_2D, _gpu->TextureFor(material.GetTexture(name.substr(2)).Get()));
    }
    glActiveTexture(GL_TEXTURE0);
    ApplyState(material, first.twoSided, first.mirrored, faded);
    std::vector<float> matrices;
    matrices.reserve((end - begin) * InstanceFloats);
    for (size_t i = begin; i < end; ++i) {
        const float* m = glm::value_ptr(items[i].model);
        matrices.insert(matrices.end(), m, m + InstanceFloats);
    }
    glBindVertexArray(gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->StreamBuffer(0));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(matrices.size() * sizeof(float)), matrices.data(), GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, InstanceFloats * sizeof(float),
                              reinterpret_cast<const void*>(column * 4 * sizeof(float)));
    if (faded && material.DepthWrite()) {
        // Depth first, so that blending shows only the nearest surface and not the far side through it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(end - begin));
        ApplyColorMask(material.ColorMask());
        glDepthFunc(GL_LEQUAL);
        CountDraw(gpu->indexCount, int(end - begin));
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(end - begin));
    CountDraw(gpu->indexCount, int(end - begin));
    // Every other drawing and clearing expects all colour channels written.
    ApplyColorMask(AllChannels);
}

void RenderSystem::DrawDrawable(Drawable& drawable, const Camera& camera, const OnTopDrawing& how) {
    if (!_device)
        return;
    _device->MakeCurrent();
    const Mesh* mesh = drawable.MeshFor(camera);
    if (!mesh || mesh->Data().IsEmpty())
        return;
    Matrix4 model = drawable.DrawMatrix();
    bool mirrored = glm::determinant(Matrix4(model)) < 0.0f;
    std::vector<Item> items;
    for (const Ref<Material>& materialRef : drawable.SharedMaterials()) {
        const Material* material = materialRef.Get();
        const ShaderInfo* shader = material ? ShaderLibrary::Find(material->Shader()) : nullptr;
        if (shader)
            items.push_back(
                {mesh, material, shader, model, 0.0f, mirrored, drawable.IsTwoSided(), false, 0, how.alpha});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.material->RenderQueue() < b.material->RenderQueue();
    });
    DrawOnTop(camera, items, how, drawable.WorldBounds());
}

void RenderSystem::DrawParticles(const ParticleSystem& system, const Camera& camera, const OnTopDrawing& how) {
    if (!_device)
        return;
    _device->MakeCurrent();
    std::vector<Item> items;
    for (const ParticleDraw& draw : _particles->BuildOne(system, camera))
        if (const ShaderInfo* shader = ShaderLibrary::Find(draw.material->Shader()))
            items.push_back({draw.mesh, draw.material, shader, Matrix4(1.0f), 0.0f, false, true, false,
                             draw.sortingOrder, how.alpha});
    DrawOnTop(camera, items, how);
}

void RenderSystem::DrawOnTop(const Camera& camera, const std::vector<Item>& items, const OnTopDrawing& how,
                             std::optional<MeshBounds> bounds) {
    if (items.empty() || how.alpha <= 0.0f)
        return;
    const std::optional<Vector4>& clip = how.clip;
    Pass pass;
    pass.viewProjection = camera.ViewProjection();
    pass.cameraPosition = camera.Position();
    pass.cameraForward = camera.Forward();
    pass.orthographic = camera.GetProjection() == Projection::Orthographic;
    KeyLight(pass);
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (clip) {
        // From the camera's pixels to the framebuffer's, then within whatever scissor is already set.
        Vector2 low(clip->x, clip->y), high(clip->x + clip->z, clip->y + clip->w);
        if (!camera.Target()) {
            low = GameScreen::ScreenToWindow(low);
            high = GameScreen::ScreenToWindow(high);
        }
        int x0 = int(std::floor(low.x)), y0 = int(std::floor(low.y));
        int x1 = int(std::ceil(high.x)), y1 = int(std::ceil(high.y));
        if (scissored) {
            x0 = std::max(x0, box[0]);
            y0 = std::max(y0, box[1]);
            x1 = std::min(x1, box[0] + box[2]);
            y1 = std::min(y1, box[1] + box[3]);
        }
        if (x1 <= x0 || y1 <= y0)
            return;
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, x1 - x0, y1 - y0);
    }
    bool writesDepth = std::any_of(items.begin(), items.end(), [](const Item& item) {
        return item.material->DepthWrite() && item.material->DepthTest() != CompareFunction::Never;
    });
    bool inScene = how.sceneDepth && (!writesDepth || SaveSceneDepth());
    if (!inScene) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    for (size_t i = 0; i < items.size(); ++i)
        DrawRun(pass, items, i, i + 1);
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    if (inScene && writesDepth)
        RestoreSceneDepth(camera, bounds);
    if (clip) {
        glScissor(box[0], box[1], box[2], box[3]);
        if (!scissored)
            glDisable(GL_SCISSOR_TEST);
    }
}

void RenderSystem::DrawQuads(const QuadBatch& batch, const Matrix4& toClip, bool sceneDepth) {
    if (!_device)
        return;
    _device->MakeCurrent();
    DrawQuadsNow(batch, toClip, sceneDepth && _painted.active);
}

bool RenderSystem::SaveSceneDepth() {
    if (!_painted.active || _depthCopyRefused)
        return false;
    if (_painted.saved)
        return true;
    GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint copy = _gpu->DepthCopyFramebuffer(_painted.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _painted.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy);
    int x1 = _painted.x + _painted.width, y1 = _painted.y + _painted.height;
    glBlitFramebuffer(_painted.x, _painted.y, x1, y1, _painted.x, _painted.y, x1, y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    bool copied = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, _painted.framebuffer);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    if (!copied) {
        // A picture whose depth cannot be copied keeps the older way: the interface drawn over the scene.
        Log::Warning("the picture's depth cannot be copied; camera and world canvases are drawn over their scenes");
        _depthCopyRefused = true;
        _painted.active = false;
        return false;
    }
    _painted.saved = true;
    return true;
}

void RenderSystem::RestoreSceneDepth(const Camera& camera, std::optional<MeshBounds> bounds) {
    const GpuProgram* program = _gpu->ProgramFor(ShaderLibrary::DepthRestore(), {});
    if (!program)
        return;
    // Only where the drawing can have written depth: its bounds as the camera sees them, when they lie in front.
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (!scissored) {
        box[0] = _painted.x;
        box[1] = _painted.y;
        box[2] = _painted.width;
        box[3] = _painted.height;
    }
    int x0 = box[0], y0 = box[1], x1 = box[0] + box[2], y1 = box[1] + box[3];
    if (bounds && !bounds->IsEmpty()) {
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        bool inFront = true;
        const Matrix4 toClip = camera.ViewProjection();
        for (int i = 0; i < 8 && inFront; ++i) {
            Vector3 corner{i & 1 ? bounds->max.x : bounds->min.x, i & 2 ? bounds->max.y : bounds->min.y,
                           i & 4 ? bounds->max.z : bounds->min.z};
            Vector4 clipped = toClip * Vector4(corner, 1.0f);
            inFront = clipped.w > 1e-4f;
            Vector2 ndc = Vector2(clipped) / clipped.w;
            low = glm::min(low, ndc);
            high = glm::max(high, ndc);
        }
        if (inFront) {
            auto toPixels = [&](Vector2 ndc) {
                return Vector2(float(_painted.x), float(_painted.y)) +
                       (ndc * 0.5f + 0.5f) * Vector2(float(_painted.width), float(_painted.height));
            };
            Vector2 from = glm::floor(toPixels(low)) - 1.0f, to = glm::ceil(toPixels(high)) + 1.0f;
            x0 = std::max(x0, int(std::clamp(from.x, -1e6f, 1e6f)));
            y0 = std::max(y0, int(std::clamp(from.y, -1e6f, 1e6f)));
            x1 = std::min(x1, int(std::clamp(to.x, -1e6f, 1e6f)));
            y1 = std::min(y1, int(std::clamp(to.y, -1e6f, 1e6f)));
        }
    }
    if (x1 <= x0 || y1 <= y0)
        return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glUseProgram(program->program);
    auto unit = program->samplerUnits.find("uSavedDepth");
    glActiveTexture(GL_TEXTURE0 + GLenum(unit == program->samplerUnits.end() ? 0 : unit->second));
    glBindTexture(GL_TEXTURE_2D, _gpu->DepthCopyTexture());
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glBindVertexArray(_gpu->QuadVertexArray());
    for (GLuint location = 0; location < 16; ++location)
        glDisableVertexAttribArray(location);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissored)
        glDisable(GL_SCISSOR_TEST);
}

void RenderSystem::DrawQuadsNow(const QuadBatch& batch, const Matrix4& toClip, bool sceneDepth) {
    const auto& quads = batch.Quads();
    if (quads.empty())
        return;
    const GpuProgram* program = _gpu->ProgramFor(*ShaderLibrary::Find("Interface"), {});
    if (!program)
        return;
    std::vector<float> vertices;
    vertices.reserve(quads.size() * 6 * QuadVertexFloats);
    static constexpr int Corners[6] = {0, 1, 2, 0, 2, 3};
    for (const Quad& quad : quads) {
        Vector4 clip = quad.clip.value_or(Vector4(0.0f, 0.0f, -1.0f, -1.0f));
        for (int corner : Corners) {
            const Vector3& p = quad.corners[size_t(corner)];
            const Color& c = quad.colors[size_t(corner)];
            const Vector2& uv = quad.uvs[size_t(corner)];
            const float values[QuadVertexFloats] = {p.x,  p.y,  p.z,    c.r,    c.g,    c.b,   c.a,
                                                    uv.x, uv.y, clip.x, clip.y, clip.z, clip.w};
            vertices.insert(vertices.end(), values, values + QuadVertexFloats);
        }
    }
    glUseProgram(program->program);
    SetUniform(*program, "uViewProjection", toClip);
    ApplyBlend(BlendMode::Alpha);
    if (sceneDepth) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(_gpu->QuadVertexArray());
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->StreamBuffer(1));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
    const GLsizei stride = QuadVertexFloats * sizeof(float);
    const std::pair<GLuint, int> layout[4] = {{0, 3}, {2, 4}, {3, 2}, {8, 4}};
    size_t offset = 0;
    for (auto [location, count] : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += size_t(count);
    }
    auto unit = program->samplerUnits.find("m_mainTexture");
    glActiveTexture(GL_TEXTURE0 + GLenum(unit == program->samplerUnits.end() ? 0 : unit->second));
    for (size_t begin = 0; begin < quads.size();) {
        size_t end = begin + 1;
        while (end < quads.size() && quads[end].texture.Get() == quads[begin].texture.Get())
            ++end;
        glBindTexture(GL_TEXTURE_2D, _gpu->TextureFor(quads[begin].texture.Get()));
        glDrawArrays(GL_TRIANGLES, GLint(begin * 6), GLsizei((end - begin) * 6));
        CountDraw(int((end - begin) * 6), 1);
        begin = end;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

Image RenderSystem::ReadPixels(const TargetTexture& target) {
    if (!_device)
        return {};
    _device->MakeCurrent();
    const GpuTexture& gpu = _gpu->TargetFor(target);
    Image image = ReadFramebuffer(gpu.framebuffer, gpu.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Image RenderSystem::ReadScreen() {
    if (!_device)
        return {};
    _device->MakeCurrent();
    glm::ivec2 size = _device->Size();
    GLuint picture = _device->PictureFramebuffer();
    if (picture == 0 || _device->Samples() <= 1) {
        Image image = ReadFramebuffer(picture, size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return image;
    }
    // A multisampled picture is resolved into a plain one before it can be read.
    GLuint resolved = 0, color = 0;
    glGenFramebuffers(1, &resolved);
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Image image = ReadFramebuffer(resolved, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(1, &color);
    return image;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    Image image = ReadScreen();
    return !image.IsEmpty() && SaveImagePng(image, path);
}
