/*
 * Turns a recipe of shapes into one mesh, optionally fitted to a triangle budget. BuildModel
 * searches over detail, and each try runs a fresh Builder. The Builder tessellates a shape in its
 * own space, colours and deforms it, then places, scatters, repeats and mirrors it before
 * appending it to the model. A scattered shape first asks for its finished target, so shapes may
 * stand in any order in the recipe, but must not depend on each other in a circle.
 */
#include "Engine/Rendering/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Rendering/ShapeMesh.h"

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float ToleranceOfRadius = 1.0f / 125.0f; // at detail 1: a 250th of the model's size
constexpr float MaxDetail = 16.0f;
constexpr float MinDetail = 1.0f / 64.0f;
constexpr int BudgetSearchSteps = 8;
constexpr int ScatterTriesPerCopy = 30;
constexpr float WaveSamples = 4.0f; // segments along one wave

int Index(ShapeAxis axis) {
    return static_cast<int>(axis);
}

glm::vec3 AxisVector(ShapeAxis axis) {
    glm::vec3 v(0.0f);
    v[Index(axis)] = 1.0f;
    return v;
}

float Radians(float degrees) {
    return degrees * Pi / 180.0f;
}

// Each call multiplies on the right, so a point is scaled first, then turned about z, x and y, and
// moved last.
glm::mat4 PoseMatrix(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, Radians(rotation.y), glm::vec3(0.0f, 1.0f, 0.0f));
    m = glm::rotate(m, Radians(rotation.x), glm::vec3(1.0f, 0.0f, 0.0f));
    m = glm::rotate(m, Radians(rotation.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(m, scale);
}

float LargestScale(const glm::vec3& scale) {
    // The floor keeps divisions by the scale finite when a shape is scaled to zero.
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
}

// Moves every vertex by a smooth map and carries each normal through the map's local Jacobian.
template <typename Map>
void Deform(MeshData& mesh, float step, Map map) {
    // Positions are overwritten as the loop runs, so `map` must not read the mesh; the callers
    // measure extents beforehand and capture the results.
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        glm::vec3 p = mesh.positions[i];
        glm::mat3 jacobian;
        for (int k = 0; k < 3; ++k) {
            glm::vec3 d(0.0f);
            d[k] = step;
            // Central differences: column k is how the mapped point moves per unit step along axis
            // k.
            jacobian[k] = (map(p + d) - map(p - d)) / (2.0f * step);
        }
        mesh.positions[i] = map(p);
        // Where the map collapses space the Jacobian has no useful inverse, and the vertex keeps
        // its old normal.
        if (i < mesh.normals.size() && std::abs(glm::determinant(jacobian)) > 1e-12f) {
            glm::vec3 n = glm::transpose(glm::inverse(jacobian)) * mesh.normals[i];
            float length = glm::length(n);
            if (length > 0.0f)
                mesh.normals[i] = n / length;
        }
    }
}

glm::vec2 Extent(const MeshData& mesh, ShapeAxis axis) {
    MeshBounds bounds = mesh.Bounds();
    return {bounds.min[Index(axis)], bounds.max[Index(axis)]};
}

// Colours each vertex by its place along one axis. Needs at least one colour, which Local checks,
// and stops in ascending order.
void ApplyGradient(MeshData& mesh, const ShapeGradient& gradient) {
    glm::vec2 range = gradient.range ? *gradient.range : Extent(mesh, gradient.along);
    std::size_t count = gradient.colors.size();
    std::vector<float> stops = gradient.stops;
    // Missing or mismatched stops are replaced by even ones: three colours get 0, 0.5 and 1.
    if (stops.size() != count) {
        stops.resize(count);
        for (std::size_t k = 0; k < count; ++k)
            stops[k] = count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
    }
    mesh.colors.resize(mesh.positions.size());
    float width = range.y - range.x;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        float t = width != 0.0f ? (mesh.positions[i][Index(gradient.along)] - range.x) / width : 0.0f;
        std::size_t k = 0;
        // Finds the last stop below t. With stops 0, 0.5, 1 and t = 0.75, k becomes 1 and the
        // blend f is (0.75 - 0.5) / 0.5 = 0.5.
        while (k + 1 < count && stops[k + 1] < t)
            ++k;
        // Places before the first stop or beyond the last take the end colour, so a given range
        // may be narrower than the shape.
        if (k + 1 >= count || t <= stops[k]) {
            mesh.colors[i] = gradient.colors[t <= stops[0] ? 0 : k];
            continue;
        }
        float span = stops[k + 1] - stops[k];
        float f = span > 0.0f ? std::clamp((t - stops[k]) / span, 0.0f, 1.0f) : 1.0f;
        mesh.colors[i] = glm::mix(gradient.colors[k], gradient.colors[k + 1], f);
    }
}

// Scales the two cross axes and leaves the long one alone: from 1 to 0.5, a point halfway along is
// scaled by 0.75.
void ApplyTaper(MeshData& mesh, const ShapeTaper& taper, float step) {
    glm::vec2 range = Extent(mesh, taper.along);
    int a = Index(taper.along);
    float width = std::max(range.y - range.x, 1e-9f);
    Deform(mesh, step, [&](glm::vec3 p) {
        float s = glm::mix(taper.from, taper.to, (p[a] - range.x) / width);
        glm::vec3 q = p * s;
        q[a] = p[a];
        return q;
    });
}

void ApplyTwist(MeshData& mesh, const ShapeTwist& twist, float step) {
    glm::vec2 range = Extent(mesh, twist.along);
    int a = Index(twist.along);
    // The angle follows the coordinate itself, so the plane at 0 stays still: 90 degrees over
    // -1..1 turns the ends by -45 and +45.
    float perUnit = Radians(twist.angle) / std::max(range.y - range.x, 1e-9f);
    glm::vec3 axis = AxisVector(twist.along);
    Deform(mesh, step, [&](glm::vec3 p) {
        float angle = perUnit * p[a];
        // Rodrigues' rotation about `axis`, which must have unit length.
        return p * std::cos(angle) + glm::cross(axis, p) * std::sin(angle) +
               axis * glm::dot(axis, p) * (1.0f - std::cos(angle));
    });
}

void ApplyWave(MeshData& mesh, const ShapeWave& wave, float step) {
    int a = Index(wave.along);
    int r = Index(wave.around);
    // The two axes across `around`, in cyclic order; they span the plane in which distance and
    // angle are measured.
    int u = (r + 1) % 3;
    int v = (r + 2) % 3;
    float reach = 0.0f;
    for (const glm::vec3& p : mesh.positions)
        reach = std::max(reach, std::hypot(p[u], p[v]));
    float fade = std::max(reach * 0.25f, 1e-6f); // calms the wave near the axis, where its angle is undefined
    Deform(mesh, step, [&](glm::vec3 p) {
        float distance = std::hypot(p[u], p[v]);
        float angle = std::atan2(p[u], p[v]);
        float near = std::min(1.0f, distance / fade);
        // A smoothstep fade: at half the fade distance the wave has half its height, and from
        // there outward it grows to full. A whole count lets the sine meet itself where atan2
        // jumps from pi to -pi.
        p[a] += wave.amount * std::sin(static_cast<float>(wave.count) * angle + Radians(wave.phase)) * near * near *
                (3.0f - 2.0f * near);
        return p;
    });
}

// Rolls the shape onto an arc whose centre lies `radius` away in the `toward` direction. The line
// at p[b] = 0 keeps its length; points nearer the centre get a shorter arm and are squeezed. For
// 90 degrees over -1..1 the radius is 1.27, and the end (1, 0) goes to (0.90, 0.37).
void ApplyBend(MeshData& mesh, const ShapeBend& bend, float step) {
    // A tiny angle would send the radius toward infinity, and its difference with the arm would
    // lose all precision.
    if (bend.along == bend.toward || std::abs(bend.angle) < 1e-4f)
        return;
    glm::vec2 range = Extent(mesh, bend.along);
    int a = Index(bend.along);
    int b = Index(bend.toward);
    float curvature = Radians(bend.angle) / std::max(range.y - range.x, 1e-9f);
    float radius = 1.0f / curvature;
    Deform(mesh, step, [&](glm::vec3 p) {
        float angle = curvature * p[a];
        float arm = radius - p[b];
        p[a] = arm * std::sin(angle);
        p[b] = radius - arm * std::cos(angle);
        return p;
    });
}

// A wave round the axis that a shape is turned about needs more segments round it, and no more along it.
bool WavesRoundTheTurningAxis(const ModelShape& shape) {
    // MaxEdgeFor leaves such a wave out, and Local asks for more segments around instead.
    return shape.wave && shape.wave->around == ShapeAxis::Y && IsTurnedShape(shape.form);
}

// The longest edge that lets a shape follow its deformations smoothly; 0 when nothing deforms it.
float MaxEdgeFor(const ModelShape& shape) {
    float length = 2.0f * ShapeRadius(shape.form);
    float edge = 0.0f;
    // Zero stands for no limit yet, so it must not take part in the minimum; afterwards the
    // strictest limit wins.
    auto limit = [&](float e) { edge = edge > 0.0f ? std::min(edge, e) : e; };
    if (shape.bend && std::abs(shape.bend->angle) > 1e-4f)
        limit(length / std::ceil(std::abs(shape.bend->angle) / 10.0f));
    if (shape.twist && std::abs(shape.twist->angle) > 1e-4f)
        limit(length / std::ceil(std::abs(shape.twist->angle) / 15.0f));
    if (shape.wave && shape.wave->count > 0 && !WavesRoundTheTurningAxis(shape))
        limit(Pi * length / (WaveSamples * static_cast<float>(shape.wave->count)));
    return edge;
}

// Estimates the model's reach from the origin, which sets the tolerance: a shape of radius 1,
// scaled by 2 and placed 3 away, reaches 5. Scattered shapes are passed over, since their
// positions are relative to surface points.
float ModelRadius(const ModelRecipe& recipe) {
    float radius = 0.0f;
    for (const ModelShape& shape : recipe.shapes)
        if (!shape.scatter)
            radius =
                std::max(radius, glm::length(shape.position) + ShapeRadius(shape.form) * LargestScale(shape.scale));
    if (radius > 0.0f)
        return radius;
    // With no other shape to measure, the scattered ones count by size alone; the final 1 keeps
    // the tolerance above zero for an empty recipe.
    for (const ModelShape& shape : recipe.shapes)
        radius = std::max(radius, ShapeRadius(shape.form) * LargestScale(shape.scale));
    return radius > 0.0f ? radius : 1.0f;
}

// A small generator of our own, so that a seed places the same sprinkles on every machine.
class ScatterRandom {
public:
    explicit ScatterRandom(std::uint32_t seed) : _state(0x9E3779B97F4A7C15ull ^ seed) {}

    // Steps a 64-bit state and mixes it. The top 24 bits fit a float exactly, so the result lies
    // in 0..1 and never reaches 1.
    float Next() {
        _state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = _state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }

private:
    std::uint64_t _state;
};

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;
};

// Picks points spread evenly by area over the triangles that face the wanted way, keeping them
// `spacing` apart. The same surface and settings give the same points. It may return fewer than
// `count`.
std::vector<SurfacePoint> ScatterPoints(const MeshData& surface, const ShapeScatter& scatter) {
    glm::vec3 facing = glm::length(scatter.facing) > 0.0f ? glm::normalize(scatter.facing) : glm::vec3(0, 1, 0);
    // The small slack lets a face that points exactly along `facing` pass despite rounding, even
    // when `within` is 0.
    float minFacing = std::cos(Radians(std::clamp(scatter.within, 0.0f, 180.0f))) - 1e-6f;
    std::vector<float> cumulative;
    float total = 0.0f;
    for (std::size_t t = 0; t + 2 < surface.indices.size(); t += 3) {
        const glm::vec3& a = surface.positions[surface.indices[t]];
        const glm::vec3& b = surface.positions[surface.indices[t + 1]];
        const glm::vec3& c = surface.positions[surface.indices[t + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        float area = 0.5f * glm::length(face);
        // The area test comes first, because the division needs a triangle with area.
        if (area > 0.0f && glm::dot(face / (2.0f * area), facing) < minFacing)
            area = 0.0f;
        total += area;
        // Rejected triangles still add an entry, which keeps positions in this list equal to
        // triangle numbers.
        cumulative.push_back(total);
    }
    std::vector<SurfacePoint> points;
    if (total <= 0.0f || surface.normals.size() != surface.positions.size())
        return points;
    ScatterRandom random(scatter.seed);
    for (int attempt = 0;
         attempt < scatter.count * ScatterTriesPerCopy && static_cast<int>(points.size()) < scatter.count; ++attempt) {
        float pick = random.Next() * total;
        auto triangle =
            static_cast<std::size_t>(std::upper_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin());
        triangle = std::min(triangle, cumulative.size() - 1);
        // The square root spreads points evenly over the triangle; without it they would gather at
        // the first corner. The three weights add up to 1.
        float r1 = std::sqrt(random.Next());
        float r2 = random.Next();
        glm::vec3 w(1.0f - r1, r1 * (1.0f - r2), r1 * r2);
        SurfacePoint point{glm::vec3(0.0f), glm::vec3(0.0f)};
        for (int k = 0; k < 3; ++k) {
            std::uint32_t vertex = surface.indices[triangle * 3 + static_cast<std::size_t>(k)];
            point.position += w[k] * surface.positions[vertex];
            point.normal += w[k] * surface.normals[vertex];
        }
        if (glm::length(point.normal) <= 0.0f)
            continue;
        point.normal = glm::normalize(point.normal);
        // The blended normal can lean further than the flat face did, so it is tested as well.
        if (glm::dot(point.normal, facing) < minFacing)
            continue;
        bool crowded = std::any_of(points.begin(), points.end(), [&](const SurfacePoint& other) {
            return glm::length(other.position - point.position) < scatter.spacing;
        });
        if (!crowded)
            points.push_back(point);
    }
    return points;
}

// Builds one recipe at one detail. It refers to the recipe without copying it, so the recipe must
// outlive it.
class Builder {
public:
    // Fixes the allowed surface error for the whole model: a radius of 5 at detail 2 gives 5 / 125
    // / 2 = 0.02.
    Builder(const ModelRecipe& recipe, float detail)
        : _recipe(recipe), _detail(std::max(detail, 1e-3f)),
          _tolerance(ModelRadius(recipe) * ToleranceOfRadius / _detail) {
        // emplace keeps the first entry, so of two shapes with the same name the earlier is the
        // one scattered onto.
        for (std::size_t i = 0; i < recipe.shapes.size(); ++i)
            if (!recipe.shapes[i].name.empty())
                _byName.emplace(recipe.shapes[i].name, i);
        _built.resize(recipe.shapes.size());
        _state.resize(recipe.shapes.size(), State::Waiting);
    }

    MeshData Build() {
        MeshData model;
        for (std::size_t i = 0; i < _recipe.shapes.size(); ++i)
            model.Append(Shape(i));
        return model;
    }

private:
    enum class State { Waiting, Building, Done };

    // Makes a shape on first request and returns the stored result afterwards. The reference stays
    // valid through nested calls because `_built` gets its full size in the constructor.
    const MeshData& Shape(std::size_t index) {
        if (_state[index] == State::Done)
            return _built[index];
        const ModelShape& shape = _recipe.shapes[index];
        // Meeting a shape that is still being made means a circle: A on B and B on A comes back to
        // A before A is done. Without this the recursion would not end.
        if (_state[index] == State::Building)
            throw std::invalid_argument(fmt::format("shape '{}' scatters onto itself through others", shape.name));
        _state[index] = State::Building;
        _built[index] = Make(shape);
        _state[index] = State::Done;
        return _built[index];
    }

    // Makes the shape in its own space, before any pose. `extraScale` is the largest enlargement
    // that scattering adds.
    MeshData Local(const ModelShape& shape, float extraScale) {
        float scale = LargestScale(shape.scale) * extraScale;
        float detail = std::max(shape.detail, 1e-3f);
        // The pose will magnify errors, so the tolerance shrinks by the same factor: 0.02 at scale
        // 2 becomes 0.01 here. An edge limit of 0 stays 0.
        ShapeTessellation tessellation{_tolerance / (scale * detail), MaxEdgeFor(shape) / (_detail * detail)};
        if (WavesRoundTheTurningAxis(shape))
            tessellation.minAround = static_cast<int>(WaveSamples) * shape.wave->count;
        MeshData mesh = BuildShapeMesh(shape.form, tessellation);
        // Only a box can occlude; std::get throws for any other form.
        if (shape.occludes)
            mesh.occluders = FlatFaces(std::get<BoxShape>(shape.form));
        // Colours go on before the deformations, so a gradient follows the straight shape and is
        // carried along when it bends.
        if (shape.gradient && !shape.gradient->colors.empty())
            ApplyGradient(mesh, *shape.gradient);
        else
            mesh.Fill(shape.color);
        // The step for the Jacobian is a thousandth of the shape's radius, so it suits small and
        // large shapes alike.
        float step = std::max(ShapeRadius(shape.form), 1e-3f) * 1e-3f;
        // The order is part of the result: each deformation measures the shape as the one before
        // left it.
        if (shape.taper)
            ApplyTaper(mesh, *shape.taper, step);
        if (shape.twist)
            ApplyTwist(mesh, *shape.twist, step);
        if (shape.wave)
            ApplyWave(mesh, *shape.wave, step);
        if (shape.bend)
            ApplyBend(mesh, *shape.bend, step);
        return mesh;
    }

    /// The flat middle of each face of a rounded box, inside its rounded rims.
    static std::vector<MeshOccluder> FlatFaces(const BoxShape& box) {
        glm::vec3 half = box.size * 0.5f;
        float smallest = std::min({box.size.x, box.size.y, box.size.z});
        // A negative rounding means a fifth of the smallest side. For a 2 x 1 x 1 box that is 0.2,
        // leaving a flat 0.6 x 0.6 on the x faces.
        float round = std::clamp(box.round < 0.0f ? smallest * 0.2f : box.round, 0.0f, smallest * 0.5f);
        std::vector<MeshOccluder> faces;
        for (int axis = 0; axis < 3; ++axis) {
            int a = (axis + 1) % 3, b = (axis + 2) % 3;
            float spanA = box.size[a] - 2.0f * round, spanB = box.size[b] - 2.0f * round;
            // Full rounding leaves no flat part, and so no occluder.
            if (spanA <= 0.0f || spanB <= 0.0f)
                continue;
            for (float side : {-1.0f, 1.0f}) {
                MeshOccluder face;
                face.corner[axis] = side * half[axis];
                face.corner[a] = -spanA * 0.5f;
                face.corner[b] = -spanB * 0.5f;
                face.edgeA[a] = spanA;
                face.edgeB[b] = spanB;
                // With the axes in cyclic order the cross product points to the positive side;
                // swapping the edges turns it outward on the negative one.
                if (side < 0.0f)
                    std::swap(face.edgeA, face.edgeB);
                faces.push_back(face);
            }
        }
        return faces;
    }

    // Produces the finished shape in model space: placed or scattered, then repeated, then
    // mirrored.
    MeshData Make(const ModelShape& shape) {
        glm::mat4 pose = PoseMatrix(shape.position, shape.rotation, shape.scale);
        MeshData placed;
        if (shape.scatter) {
            const ShapeScatter& scatter = *shape.scatter;
            auto target = _byName.find(scatter.on);
            if (target == _byName.end())
                throw std::invalid_argument(
                    fmt::format("scatter onto a shape named '{}', which the recipe lacks", scatter.on));
            // The target comes back fully placed, with its repeats and mirror image, so the copies
            // cover those too.
            std::vector<SurfacePoint> points = ScatterPoints(Shape(target->second), scatter);
            // Tessellated once, finely enough for the largest copy, and then shared by all of
            // them.
            MeshData local = Local(shape, std::max(std::abs(scatter.scale.x), std::abs(scatter.scale.y)));
            // A separate sequence, so the number of tries spent finding points does not affect
            // spin, size or colour.
            ScatterRandom random(scatter.seed ^ 0x5EEDu);
            for (const SurfacePoint& point : points) {
                glm::vec3 y = point.normal;
                // The reference must not run parallel to the normal, or the cross product vanishes
                // and cannot be normalised.
                glm::vec3 reference = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
                glm::vec3 x = glm::normalize(glm::cross(reference, y));
                float spin = random.Next() * 2.0f * Pi;
                x = x * std::cos(spin) + glm::cross(y, x) * std::sin(spin);
                // This order gives a frame without mirroring, so Transform keeps the winding.
                glm::vec3 z = glm::cross(x, y);
                glm::mat4 frame(glm::vec4(x, 0.0f), glm::vec4(y, 0.0f), glm::vec4(z, 0.0f),
                                glm::vec4(point.position, 1.0f));
                float size = glm::mix(scatter.scale.x, scatter.scale.y, random.Next());
                MeshData copy = local;
                // Read from the right: the copy is sized, given the shape's own pose, then stood
                // on the surface with its y axis along the normal.
                copy.Transform(frame * pose * glm::scale(glm::mat4(1.0f), glm::vec3(size)));
                if (!scatter.colors.empty()) {
                    auto pick =
                        std::min(static_cast<std::size_t>(random.Next() * static_cast<float>(scatter.colors.size())),
                                 scatter.colors.size() - 1);
                    copy.Fill(scatter.colors[pick]);
                }
                placed.Append(copy);
            }
        } else {
            placed = Local(shape, 1.0f);
            placed.Transform(pose);
        }
        // Repeats come before the mirror, so 3 repeats with a mirror make 6 copies.
        if (shape.repeat && shape.repeat->count > 1)
            placed = Repeated(placed, *shape.repeat);
        if (shape.mirror) {
            glm::vec3 flip(1.0f);
            flip[Index(*shape.mirror)] = -1.0f;
            MeshData reflected = placed;
            // The reflection passes through the model's origin; Transform notices the negative
            // determinant and rewinds the triangles.
            reflected.Transform(glm::scale(glm::mat4(1.0f), flip));
            placed.Append(reflected);
        }
        return placed;
    }

    static MeshData Repeated(const MeshData& original, const ShapeRepeat& repeat) {
        MeshData result;
        // Without a step angle the copies share a full circle: 6 of them stand 60 degrees apart.
        // Make calls this only for counts above 1, so the division is sound.
        float step = repeat.stepAngle != 0.0f ? repeat.stepAngle : 360.0f / static_cast<float>(repeat.count);
        for (int i = 0; i < repeat.count; ++i) {
            glm::mat4 move(1.0f);
            if (repeat.round) {
                // Read from the last line up: the centre moves to the origin, the copy turns
                // there, and then it moves back.
                move = glm::translate(move, repeat.center);
                move = glm::rotate(move, Radians(step * static_cast<float>(i)), AxisVector(repeat.around));
                move = glm::translate(move, -repeat.center);
            } else {
                move = glm::translate(move, repeat.stepOffset * static_cast<float>(i));
            }
            MeshData copy = original;
            copy.Transform(move);
            result.Append(copy);
        }
        return result;
    }

    const ModelRecipe& _recipe;
    // Must stay declared before `_tolerance`, whose initialiser reads it.
    float _detail;
    float _tolerance;
    std::unordered_map<std::string, std::size_t> _byName;
    std::vector<MeshData> _built;
    std::vector<State> _state;
};

} // namespace

MeshData BuildModelAtDetail(const ModelRecipe& recipe, float detail) {
    return Builder(recipe, detail).Build();
}

// Without a budget, builds at the recipe's own detail. With one, the detail moves both ways: it
// rises while triangles are left and falls when there are too many.
MeshData BuildModel(const ModelRecipe& recipe) {
    float start = std::clamp(recipe.detail, MinDetail, MaxDetail);
    MeshData mesh = BuildModelAtDetail(recipe, start);
    if (recipe.triangles <= 0)
        return mesh;
    auto budget = static_cast<std::size_t>(recipe.triangles);
    float fits = 0.0f;
    float over = 0.0f;
    MeshData best;
    // Doubles the detail until a try goes over, which brackets the budget between `fits` and
    // `over`.
    if (mesh.TriangleCount() <= budget) {
        fits = start;
        best = std::move(mesh);
        for (float d = start * 2.0f; d <= MaxDetail; d *= 2.0f) {
            MeshData tried = BuildModelAtDetail(recipe, d);
            if (tried.TriangleCount() > budget) {
                over = d;
                break;
            }
            fits = d;
            best = std::move(tried);
        }
        // Even the finest try stayed within the budget, so there is nothing to narrow down.
        if (over == 0.0f)
            return best;
    } else {
        over = start;
        for (float d = start * 0.5f; d >= MinDetail; d *= 0.5f) {
            MeshData tried = BuildModelAtDetail(recipe, d);
            if (tried.TriangleCount() <= budget) {
                fits = d;
                best = std::move(tried);
                break;
            }
            over = d;
        }
        // No tried detail fitted, so the coarsest build is returned whether or not it meets the
        // budget.
        if (fits == 0.0f)
            return BuildModelAtDetail(recipe, MinDetail);
    }
    for (int step = 0; step < BudgetSearchSteps; ++step) {
        // Detail works as a factor, so the middle is geometric: between 1 and 2 it is 1.41. Eight
        // steps narrow the bracket from a factor of 2 to about 1.003.
        float middle = std::sqrt(fits * over);
        MeshData tried = BuildModelAtDetail(recipe, middle);
        if (tried.TriangleCount() <= budget) {
            fits = middle;
            best = std::move(tried);
        } else {
            over = middle;
        }
    }
    // Replaced only by tries that passed the count, so it is within the budget even if triangle
    // counts do not rise evenly with detail.
    return best;
}
