/*
 * Builds triangle meshes for the solid forms a ShapeForm can hold, at a fineness set by a
 * ShapeTessellation. BuildShapeMesh picks a builder by the form's type. Capsule, cone, torus and
 * lathe make a Profile and turn it in Revolve, boxes and ellipsoids are built face by face, and
 * extrusions and tubes lay rows of vertices that StitchRows joins. The builders append vertices
 * first and then index them through AddTriangle, which drops triangles with two corners at one
 * position, so poles and seams rely on exactly equal coordinates. Winding follows the order of
 * profiles and outlines, which is why lathe profiles, outlines and tube sections are reversed when
 * their signed area is negative.
 */
#include "Engine/Rendering/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include "Engine/Rendering/SmoothCurve.h"

namespace {

constexpr float Pi = 3.14159265358979f;
// Upper limit for one arc or one straight run. It wins over the tolerance: radius 10 with
// tolerance 0.001 would ask for about 222 segments round a full circle and gets 96.
constexpr int MaxSegments = 96;
constexpr float OnAxis = 1e-6f; // profile points this close to the axis close the surface

// A point of a cross-section or profile with its outward normal: (distance from the axis, height) for a lathe.
struct ProfilePoint {
    // Two neighbouring points may share a position and differ in normal; that pair is how a sharp
    // edge is stored, so points must not be merged by position alone.
    glm::vec2 position;
    glm::vec2 normal;
};

using Profile = std::vector<ProfilePoint>;

// Number of chords for an arc of `angle` radians so that no chord strays further than the
// tolerance from the circle. A chord spanning an angle s lies radius * (1 - cos(s / 2)) inside the
// arc, and solving that for s gives the step. Radius 1 with tolerance 0.01 gives a step of about
// 0.283, so 23 segments for a full turn and 6 for a quarter.
int SegmentsFor(float radius, float angle, const ShapeTessellation& t) {
    // At least one segment per quarter turn, so a full circle never falls below 4 however loose
    // the tolerance. The small subtraction before rounding up keeps a quotient such as 4.00001
    // from becoming 5.
    int minimum = std::max(1, static_cast<int>(std::ceil(angle / (Pi / 2.0f) - 1e-3f)));
    if (radius <= 0.0f || angle <= 0.0f)
        return minimum;
    // The clamp keeps acos defined when the tolerance exceeds the diameter. When the tolerance is
    // so small beside the radius that the ratio rounds to 1, the step is 0 and the next line falls
    // back to MaxSegments instead of dividing by it.
    float step = 2.0f * std::acos(std::clamp(1.0f - t.tolerance / radius, -1.0f, 1.0f));
    int count = step > 0.0f ? static_cast<int>(std::ceil(angle / step - 1e-3f)) : MaxSegments;
    if (t.maxEdge > 0.0f)
        count = std::max(count, static_cast<int>(std::ceil(radius * angle / t.maxEdge - 1e-3f)));
    return std::clamp(count, minimum, MaxSegments);
}

// Straight runs need no cuts for accuracy, so they stay whole unless maxEdge asks for shorter
// pieces: length 1 with maxEdge 0.3 gives 4.
int StraightSegments(float length, const ShapeTessellation& t) {
    if (t.maxEdge <= 0.0f || length <= 0.0f)
        return 1;
    return std::clamp(static_cast<int>(std::ceil(length / t.maxEdge - 1e-3f)), 1, MaxSegments);
}

// Turns a direction a quarter turn clockwise. That points away from the axis for a profile running
// upward, (0, 1) becoming (1, 0), and out of a polygon that runs counter-clockwise; a path in the
// opposite order would get inward normals.
glm::vec2 OutwardOf(glm::vec2 direction) {
    return {direction.y, -direction.x};
}

// The fallback is returned as given, so a caller that passes a zero vector gets zero back for a
// zero-length input rather than a division by zero.
glm::vec2 Normalized(glm::vec2 v, glm::vec2 fallback) {
    float length = glm::length(v);
    return length > 0.0f ? v / length : fallback;
}

glm::vec3 Normalized(glm::vec3 v, glm::vec3 fallback) {
    float length = glm::length(v);
    return length > 0.0f ? v / length : fallback;
}

// The three vertices must already be in the mesh. The comparison is exact on purpose: code that
// wants a triangle to vanish, at a pole or on a ring of radius 0, has to produce identical
// positions, not merely close ones. Unused vertices stay in the mesh.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = mesh.positions;
    if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a])
        return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

// Joins rows of `columns` vertices laid out one after another. Unflipped, the triangles face out when the
// columns run counter-clockwise about the direction in which the rows advance.
void StitchRows(MeshData& mesh, std::uint32_t first, std::size_t rows, std::size_t columns, bool flip) {
    // Each cell of the grid becomes two triangles split along the b to c diagonal. Fewer than two
    // rows or columns add nothing, and the row counter is compared as i + 1 < rows so that zero
    // rows cannot wrap the unsigned subtraction.
    for (std::size_t i = 0; i + 1 < rows; ++i)
        for (std::size_t j = 0; j + 1 < columns; ++j) {
            auto a = static_cast<std::uint32_t>(first + i * columns + j);
            auto b = a + 1;
            auto c = static_cast<std::uint32_t>(a + columns);
            auto d = c + 1;
            if (flip) {
                AddTriangle(mesh, a, c, b);
                AddTriangle(mesh, b, c, d);
            } else {
                AddTriangle(mesh, a, b, c);
                AddTriangle(mesh, b, d, c);
            }
        }
}

// Running length along the profile, starting at 0. Coincident points of a sharp edge add nothing,
// so both get the same texture coordinate.
std::vector<float> Distances(const Profile& profile) {
    std::vector<float> distance(profile.size(), 0.0f);
    for (std::size_t i = 1; i < profile.size(); ++i)
        distance[i] = distance[i - 1] + glm::length(profile[i].position - profile[i - 1].position);
    return distance;
}

// Joins two rings of vertices that run once round the axis, each with a repeated seam vertex at its end, even when
// they are cut into different numbers of segments: the triangles follow the rings' angles, so a ring's edges are the
// same ones for the strips on both sides of it. The triangles face out when the rings run counter-clockwise about the
// direction from the first to the second.
void StitchRings(MeshData& mesh, std::uint32_t first, int firstSegments, std::uint32_t second, int secondSegments) {
    int i = 0;
    int j = 0;
    while (i < firstSegments || j < secondSegments) {
        // Advances whichever ring has the smaller next angle, comparing (i + 1) / firstSegments
        // with (j + 1) / secondSegments by cross-multiplying, so no rounding enters. With 4 and 8
        // segments the second ring steps first (8 <= 4 fails), then the tie at 8 <= 8 steps the
        // first. The result is one triangle per segment of either ring, 12 here.
        bool alongFirst =
            j == secondSegments || (i < firstSegments && (i + 1) * secondSegments <= (j + 1) * firstSegments);
        auto a = first + static_cast<std::uint32_t>(i);
        auto b = second + static_cast<std::uint32_t>(j);
        if (alongFirst) {
            AddTriangle(mesh, a, b, a + 1);
            ++i;
        } else {
            AddTriangle(mesh, a, b, b + 1);
            ++j;
        }
    }
}

// Turns a profile that runs from the bottom outward and up about y. A ring near the axis whose normals also lean
// toward it, as at a dome's top, takes fewer segments than the widest ring, as few as its own radius and the turn
// of its normals need; `widen` scales radii for that choice where the body will be stretched across the axis.
MeshData Revolve(const Profile& profile, const ShapeTessellation& t, float widen = 1.0f) {
    // Radii within OnAxis count as exactly 0, so all vertices of a pole ring coincide and
    // AddTriangle can drop the triangles between them.
    auto radiusAt = [&](std::size_t i) { return profile[i].position.x < OnAxis ? 0.0f : profile[i].position.x; };
    // The profile must hold at least one point, since its total length is read from the last one
    // below.
    int widest = t.minAround;
    for (std::size_t i = 0; i < profile.size(); ++i)
        widest = std::max(widest, SegmentsFor(radiusAt(i) * widen, 2.0f * Pi, t));
    std::vector<int> segments;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // A ring whose normals point straight out needs the full count even if it is small, such
        // as the inner side of a torus; one whose normals are nearly along y shades well with few.
        // With widest 32 and a normal x of 0.5, the normals ask for 16.
        float lean = std::abs(profile[i].normal.x);
        int byNormals = static_cast<int>(std::ceil(static_cast<float>(widest) * lean - 1e-3f));
        segments.push_back(
            std::min(widest, std::max({t.minAround, SegmentsFor(radiusAt(i) * widen, 2.0f * Pi, t), byNormals})));
    }
    // The two rings of a sharp edge lie on one circle and must be cut alike, or slivers between them would show.
    // Neighbouring rings of nearly one radius are cut alike too: a vertex of the smaller one that falls between two
    // of the larger one's could lie outside their chord, and a strip as flat as the top of a rounded rim would fold
    // back on itself there. Making counts alike only raises them, so this settles.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 1; i < profile.size(); ++i) {
            if (segments[i] == segments[i - 1])
                continue;
            std::size_t outer = radiusAt(i) >= radiusAt(i - 1) ? i : i - 1;
            float inner = std::min(radiusAt(i), radiusAt(i - 1));
            // Distance from the axis to the middle of a chord of the outer ring, its nearest point
            // to the axis. An outer ring of radius 1 with 8 segments has its chords at about
            // 0.924, so a neighbour of radius 0.95 is cut alike while one of 0.9 may keep its own
            // count. Poles are exempt because they have no chords.
            float chord = radiusAt(outer) * std::cos(Pi / static_cast<float>(segments[outer]));
            if (profile[i].position == profile[i - 1].position || (inner > 0.0f && inner > chord)) {
                segments[i] = segments[i - 1] = std::max(segments[i], segments[i - 1]);
                changed = true;
            }
        }
    }

    MeshData mesh;
    std::vector<float> distance = Distances(profile);
    float total = std::max(distance.back(), 1e-9f);
    std::vector<std::uint32_t> starts;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        float r = radiusAt(i);
        float y = profile[i].position.y;
        glm::vec2 n = profile[i].normal;
        int around = segments[i];
        // Rings can differ in length, so the start of each one is recorded for StitchRings instead
        // of being computed from a column count.
        starts.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        // One vertex more than there are segments: the last repeats the first with u = 1 instead
        // of 0, so the texture does not run backwards across the seam. Taking j % around gives it
        // exactly the same angle, hence the same position.
        for (int j = 0; j <= around; ++j) {
            float phi = 2.0f * Pi * static_cast<float>(j % around) / static_cast<float>(around);
            float c = std::cos(phi);
            float s = std::sin(phi);
            // The angle turns from +x toward +z. With the profile running upward on its outer
            // side, the triangles of StitchRings then face away from the axis; reversing either
            // direction would turn the body inside out.
            AddVertex(mesh, {r * c, y, r * s}, Normalized(glm::vec3(n.x * c, n.y, n.x * s), {0.0f, n.y, 0.0f}),
                      {static_cast<float>(j) / static_cast<float>(around), distance[i] / total});
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        StitchRings(mesh, starts[i], segments[i], starts[i + 1], segments[i + 1]);
    return mesh;
}

// Appends an arc without its first point, which the caller must have added. `side` is 1 when the
// surface faces away from the centre and -1 when it faces toward it, as in a concave corner.
void AddArc(Profile& out, glm::vec2 from, glm::vec2 to, glm::vec2 centre, float radius, float side,
            const ShapeTessellation& t) {
    float start = std::atan2(from.y - centre.y, from.x - centre.x);
    float end = std::atan2(to.y - centre.y, to.x - centre.x);
    // Takes the shorter way round. From 170 to -170 degrees the plain difference is -340, and the
    // remainder makes it +20.
    float sweep = std::remainder(end - start, 2.0f * Pi);
    int segments = SegmentsFor(radius, std::abs(sweep), t);
    for (int k = 1; k <= segments; ++k) {
        float a = start + sweep * static_cast<float>(k) / static_cast<float>(segments);
        glm::vec2 direction(std::cos(a), std::sin(a));
        // The last point is the given end itself, not one computed by cosine and sine, so that a
        // straight starting there finds an equal position and does not add a second vertex.
        glm::vec2 point = k == segments ? to : centre + direction * radius;
        out.push_back({point, direction * side});
    }
}

void AddStraight(Profile& out, glm::vec2 from, glm::vec2 to, const ShapeTessellation& t) {
    if (glm::length(to - from) <= 1e-9f)
        return;
    glm::vec2 normal = OutwardOf(Normalized(to - from, {1.0f, 0.0f}));
    // The start point is added only if the path is not already there, or if it is there with a
    // normal more than about 0.8 degrees off. The second case makes the doubled point of a sharp
    // edge; after a tangent arc the normals agree and the vertex is shared.
    if (out.empty() || out.back().position != from || glm::dot(out.back().normal, normal) < 0.9999f)
        out.push_back({from, normal});
    int segments = StraightSegments(glm::length(to - from), t);
    for (int k = 1; k <= segments; ++k)
        out.push_back({glm::mix(from, to, static_cast<float>(k) / static_cast<float>(segments)), normal});
}

// How one corner is cut: the path leaves the straight at `enter`, follows a circle about `centre`
// and rejoins the next straight at `leave`. For a corner left sharp `rounded` is false and the
// corner point is used instead.
struct Fillet {
    bool rounded = false;
    glm::vec2 enter{0.0f}, leave{0.0f}, centre{0.0f};
    float radius = 0.0f;
};

// A polyline whose corners are rounded to the given radii, as far as the lengths of its edges allow. An open
// path must start and end on the axis; its end corners round against their mirror images.
Profile RoundedPath(const std::vector<glm::vec2>& points, const std::vector<float>& radii, bool closed,
                    const ShapeTessellation& t) {
    // There must be one radius per point and at least two points, since the neighbour lookups for
    // an open path read points[1] and points[n - 2].
    auto n = points.size();
    auto mirror = [](glm::vec2 p) { return glm::vec2(-p.x, p.y); };
    auto previous = [&](std::size_t i) {
        return closed ? points[(i + n - 1) % n] : (i == 0 ? mirror(points[1]) : points[i - 1]);
    };
    auto next = [&](std::size_t i) {
        return closed ? points[(i + 1) % n] : (i + 1 == n ? mirror(points[n - 2]) : points[i + 1]);
    };
    auto previousIndex = [&](std::size_t i) { return closed ? (i + n - 1) % n : (i == 0 ? 1 : i - 1); };
    auto nextIndex = [&](std::size_t i) { return closed ? (i + 1) % n : (i + 1 == n ? n - 2 : i + 1); };

    // Decides whether a corner claims part of its edges. A corner with no radius does not, nor
    // does one that is straight to within about 0.8 degrees, where the tangent length would be
    // meaningless.
    auto bends = [&](std::size_t i) {
        glm::vec2 u = Normalized(previous(i) - points[i], {0.0f, 0.0f});
        glm::vec2 v = Normalized(next(i) - points[i], {0.0f, 0.0f});
        return radii[i] > 0.0f && glm::dot(u, v) > -0.9999f;
    };
    std::vector<Fillet> fillets(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!bends(i))
            continue;
        glm::vec2 u = Normalized(previous(i) - points[i], {0.0f, 0.0f});
        glm::vec2 v = Normalized(next(i) - points[i], {0.0f, 0.0f});
        float half = 0.5f * std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
        // An edge between two rounded corners is shared half and half so that their arcs cannot
        // overlap; if the other end stays sharp, this corner may use the whole edge. An edge of
        // length 2 with radius 1 at both right-angled ends is used up exactly, and the arcs meet
        // in its middle.
        float share = [&](std::size_t j) { return bends(j) ? 0.5f : 1.0f; }(previousIndex(i));
        float shareNext = bends(nextIndex(i)) ? 0.5f : 1.0f;
        float reach =
            std::min(glm::length(previous(i) - points[i]) * share, glm::length(next(i) - points[i]) * shareNext);
        // The arc touches the edges at radius / tan(half) from the corner. When that exceeds the
        // reach it is cut back, and the radius is recomputed from what is left so that the arc
        // stays tangent to both edges. At a right angle with radius 0.2 it starts 0.2 from the
        // corner, with its centre about 0.283 along the bisector.
        float along = std::min(radii[i] / std::tan(half), reach);
        Fillet& f = fillets[i];
        f.rounded = along > 0.0f;
        f.radius = along * std::tan(half);
        f.enter = points[i] + u * along;
        f.leave = points[i] + v * along;
        f.centre = points[i] + Normalized(u + v, {0.0f, 0.0f}) * (f.radius / std::sin(half));
    }

    // Compares the direction from the centre to the arc with the outward normal of the adjoining
    // straight: the same way round means a convex corner, the opposite a concave one whose normals
    // must be negated.
    auto sideOf = [](const Fillet& f, glm::vec2 point, glm::vec2 outward) {
        return glm::dot(point - f.centre, outward) >= 0.0f ? 1.0f : -1.0f;
    };
    auto startOf = [&](std::size_t i) { return fillets[i].rounded ? fillets[i].leave : points[i]; };
    auto endOf = [&](std::size_t i) { return fillets[i].rounded ? fillets[i].enter : points[i]; };

    Profile out;
    std::size_t edges = closed ? n : n - 1;
    // A rounded start corner lies on the axis with its mirror image on the other side, so only the
    // half of the arc from the axis to `leave` is emitted. Setting x to 0 removes rounding error
    // and lets the point become a true pole.
    if (!closed && fillets[0].rounded) {
        const Fillet& f = fillets[0];
        glm::vec2 outward = OutwardOf(Normalized(points[1] - f.leave, {1.0f, 0.0f}));
        float side = sideOf(f, f.leave, outward);
        glm::vec2 onAxis = f.centre + Normalized(points[0] - f.centre, {0.0f, -1.0f}) * f.radius;
        onAxis.x = 0.0f;
        out.push_back({onAxis, Normalized(onAxis - f.centre, {0.0f, -1.0f}) * side});
        AddArc(out, onAxis, f.leave, f.centre, f.radius, side, t);
    }
    // Each pass adds the straight of edge e and then the arc at its far corner. For a closed path
    // the last pass comes back to corner 0, so that corner's arc ends the profile where the first
    // straight began.
    for (std::size_t e = 0; e < edges; ++e) {
        std::size_t j = (e + 1) % n;
        glm::vec2 from = startOf(e);
        glm::vec2 to = endOf(j);
        AddStraight(out, from, to, t);
        const Fillet& f = fillets[j];
        if (!f.rounded)
            continue;
        glm::vec2 incoming = OutwardOf(Normalized(f.enter - previous(j), {1.0f, 0.0f}));
        float side = sideOf(f, f.enter, incoming);
        // AddStraight adds nothing when two arcs meet without a straight between them, so the
        // entry point AddArc relies on has to be supplied here if the path does not already end on
        // it.
        if (out.empty() || out.back().position != f.enter)
            out.push_back({f.enter, Normalized(f.enter - f.centre, incoming) * side});
        if (!closed && j == n - 1) {
            glm::vec2 onAxis = f.centre + Normalized(points[j] - f.centre, {0.0f, 1.0f}) * f.radius;
            onAxis.x = 0.0f;
            AddArc(out, f.enter, onAxis, f.centre, f.radius, side, t);
        } else {
            AddArc(out, f.enter, f.leave, f.centre, f.radius, side, t);
        }
    }
    // Callers treat the last point of a closed profile as a repeat of the first, so the two
    // positions are made identical here.
    if (closed && !fillets[0].rounded)
        out.front().position = out.back().position;
    return out;
}

// Grid coordinates along one side of a rounded box face: the edge roundings are spaced by equal angles.
std::vector<float> BoxCoordinates(float half, float radius, int perFace, const ShapeTessellation& t) {
    float inner = half - radius;
    std::vector<float> rounding;
    // The grid lies on the flat face of the enclosing box and RoundedBox pulls it onto the
    // rounding, so equal angles need tangent spacing. A face covers only 45 degrees of an edge,
    // the neighbouring face the rest. With half 1, radius 0.5 and perFace 2 the values are 1 and
    // about 0.707, beyond the flat part that ends at 0.5.
    for (int k = perFace; k >= 1; --k)
        rounding.push_back(inner + radius * std::tan(0.25f * Pi * static_cast<float>(k) / static_cast<float>(perFace)));
    std::vector<float> coordinates;
    for (float c : rounding)
        coordinates.push_back(-c);
    // When the rounding takes up the whole side the flat part shrinks to a single line at 0; two
    // grid lines at one place would give cells without area.
    if (inner > 1e-6f) {
        int flat = StraightSegments(2.0f * inner, t);
        for (int k = 0; k <= flat; ++k)
            coordinates.push_back(-inner + 2.0f * inner * static_cast<float>(k) / static_cast<float>(flat));
    } else {
        coordinates.push_back(0.0f);
    }
    for (auto it = rounding.rbegin(); it != rounding.rend(); ++it)
        coordinates.push_back(*it);
    // The ends are set exactly so that faces meeting at an edge start from the same coordinates
    // rather than from what the tangent of 45 degrees rounds to.
    coordinates.front() = -half;
    coordinates.back() = half;
    return coordinates;
}

MeshData RoundedBox(glm::vec3 size, float radius, const ShapeTessellation& t) {
    glm::vec3 half = glm::max(size * 0.5f, glm::vec3(1e-6f));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    // Segments per face on its half of the quarter round, rounded up: 5 segments asked for become
    // 3 on each face, so 6 over the edge. The maximum keeps at least one when there is a radius.
    int perFace = radius > 0.0f ? std::max(1, (SegmentsFor(radius, 0.5f * Pi, t) + 1) / 2) : 0;
    glm::vec3 inner = half - radius;
    std::array<std::vector<float>, 3> grid = {BoxCoordinates(half.x, radius, perFace, t),
                                              BoxCoordinates(half.y, radius, perFace, t),
                                              BoxCoordinates(half.z, radius, perFace, t)};
    MeshData mesh;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            int b = (axis + 1) % 3;
            int c = (axis + 2) % 3;
            auto first = static_cast<std::uint32_t>(mesh.positions.size());
            const auto& us = grid[static_cast<std::size_t>(b)];
            const auto& vs = grid[static_cast<std::size_t>(c)];
            for (float v : vs)
                for (float u : us) {
                    glm::vec3 p(0.0f);
                    p[axis] = sign * half[axis];
                    p[b] = u;
                    p[c] = v;
                    // The nearest point of the inner box, which is the box shrunk by the radius.
                    // The surface is that point pushed out by the radius along p - core, so flat
                    // parts, edges and corners all come from one formula. With radius 0 the offset
                    // vanishes, hence the separate use of the face direction.
                    glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 face(0.0f);
                    face[axis] = sign;
                    glm::vec3 normal = radius > 0.0f ? Normalized(p - core, face) : face;
                    glm::vec3 position = radius > 0.0f ? core + normal * radius : p;
                    glm::vec2 uv((u - us.front()) / (us.back() - us.front()),
                                 (v - vs.front()) / (vs.back() - vs.front()));
                    AddVertex(mesh, position, normal, uv);
                }
            // Rows advance along c and columns along b, and b x c is the face's axis: unflipped faces +axis.
            StitchRows(mesh, first, vs.size(), us.size(), sign < 0.0f);
        }
    return mesh;
}

// A box whose edges are rounded: its faces stay flat quads, each edge is a quarter-round strip and each corner an
// eighth of a sphere cut as finely as its edges. An edge takes as many segments as the tolerance asks, and at least
// two; a grid over each face would round that up to an even count and cut each corner into half as many triangles
// again. Pieces that a radius of half the box's side leaves without area are left out.
MeshData RoundedEdgesBox(glm::vec3 size, float radius, const ShapeTessellation& t) {
    glm::vec3 half = glm::max(size * 0.5f, glm::vec3(1e-6f));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    glm::vec3 inner = half - radius;
    int segments = std::max(2, SegmentsFor(radius, 0.5f * Pi, t));
    // The weights of two faces' directions at each step round an edge; corners use the same, so that they meet.
    std::vector<float> weight(static_cast<std::size_t>(segments) + 1);
    // Sines of equal steps of a quarter turn; read backwards they are the cosines. Two segments
    // give 0, about 0.707 and 1.
    for (int k = 0; k <= segments; ++k)
        weight[static_cast<std::size_t>(k)] =
            std::sin(0.5f * Pi * static_cast<float>(k) / static_cast<float>(segments));
    weight.back() = 1.0f;
    MeshData mesh;
    auto add = [&](glm::vec3 core, glm::vec3 direction) {
        glm::vec3 normal = glm::normalize(direction);
        glm::vec3 position = core + normal * radius;
        // Texture coordinates come from the face the normal leans toward most, measured across the
        // full box, so a rounding continues the texture of its flat face. Equal components keep
        // the lower axis. Clamping the half sizes above zero keeps the divisions valid.
        int facing = 0;
        for (int axis = 1; axis < 3; ++axis)
            if (std::abs(normal[axis]) > std::abs(normal[facing]))
                facing = axis;
        int b = (facing + 1) % 3, c = (facing + 2) % 3;
        AddVertex(mesh, position, normal,
                  {(position[b] + half[b]) / (2.0f * half[b]), (position[c] + half[c]) / (2.0f * half[c])});
    };
    auto sign = [](int bit) { return bit ? 1.0f : -1.0f; };
    for (int axis = 0; axis < 3; ++axis)
        for (float s : {1.0f, -1.0f}) {
            int b = (axis + 1) % 3, c = (axis + 2) % 3;
            auto first = static_cast<std::uint32_t>(mesh.positions.size());
            glm::vec3 direction(0.0f);
            direction[axis] = s;
            for (float v : {-1.0f, 1.0f})
                for (float u : {-1.0f, 1.0f}) {
                    glm::vec3 core(0.0f);
                    core[axis] = s * inner[axis];
                    core[b] = u * inner[b];
                    core[c] = v * inner[c];
                    add(core, direction);
                }
            // Mirroring a face to the negative side reverses its handedness, so its triangles are
            // flipped. The same reasoning gives the sign products for edges and corners below: two
            // mirrorings cancel, one or three do not.
            StitchRows(mesh, first, 2, 2, s < 0.0f);
        }
    // An edge along `axis` turns from the face across `p` to the face across `q`, (axis, p, q) in cyclic order.
    for (int axis = 0; axis < 3; ++axis)
        for (int corner = 0; corner < 4; ++corner) {
            int p = (axis + 1) % 3, q = (axis + 2) % 3;
            float sp = sign(corner & 1), sq = sign(corner & 2);
            auto first = static_cast<std::uint32_t>(mesh.positions.size());
            for (float along : {-1.0f, 1.0f})
                for (int k = 0; k <= segments; ++k) {
                    glm::vec3 core(0.0f);
                    core[axis] = along * inner[axis];
                    core[p] = sp * inner[p];
                    core[q] = sq * inner[q];
                    glm::vec3 direction(0.0f);
                    // At k = 0 the normal is that of the face across p, at the last step that of
                    // the face across q, so shading runs smoothly into both flat quads although
                    // the vertices are separate.
                    direction[p] = sp * weight[static_cast<std::size_t>(segments - k)];
                    direction[q] = sq * weight[static_cast<std::size_t>(k)];
                    add(core, direction);
                }
            StitchRows(mesh, first, 2, static_cast<std::size_t>(segments) + 1, sp * sq < 0.0f);
        }
    // A corner's vertices are indexed by the steps taken toward y and z, the rest of the way being toward x.
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 signs(sign(corner & 1), sign(corner & 2), sign(corner & 4));
        glm::vec3 core = signs * inner;
        std::vector<std::uint32_t> rowStart;
        // Row i holds segments - i + 1 vertices, so rows shorten to one vertex at the z end. On
        // the borders one of the three weights is 0 and the other two are the pair used by the
        // adjoining edge, which puts both on the same points.
        for (int i = 0; i <= segments; ++i) {
            rowStart.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
            for (int j = 0; j <= segments - i; ++j)
                add(core, signs * glm::vec3(weight[static_cast<std::size_t>(segments - i - j)],
                                            weight[static_cast<std::size_t>(j)], weight[static_cast<std::size_t>(i)]));
        }
        bool flip = signs.x * signs.y * signs.z < 0.0f;
        auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            if (flip)
                AddTriangle(mesh, a, c, b);
            else
                AddTriangle(mesh, a, b, c);
        };
        // An upright triangle for each step, and an inverted one between it and the next except at
        // the end of a row. That makes segments squared per corner, 4 for two segments.
        for (int i = 0; i < segments; ++i)
            for (int j = 0; j < segments - i; ++j) {
                std::uint32_t here = rowStart[static_cast<std::size_t>(i)] + static_cast<std::uint32_t>(j);
                std::uint32_t above = rowStart[static_cast<std::size_t>(i) + 1] + static_cast<std::uint32_t>(j);
                triangle(here, here + 1, above);
                if (j + 1 < segments - i)
                    triangle(here + 1, above + 1, above);
            }
    }
    return mesh;
}

MeshData Ellipsoid(const EllipsoidShape& shape, const ShapeTessellation& t) {
    glm::vec3 size = glm::max(shape.size, glm::vec3(1e-6f));
    float largest = std::max({size.x, size.y, size.z});
    // The sphere is built with diameter 1 and scaled afterwards, so the limits are divided by the
    // largest side: size 2 by 1 by 1 with tolerance 0.01 is cut to 0.005, which the longest side
    // brings back to 0.01. The unit sphere itself is a box whose radius is half its side.
    ShapeTessellation unit{t.tolerance / largest, t.maxEdge > 0.0f ? t.maxEdge / largest : 0.0f};
    MeshData mesh = RoundedBox(glm::vec3(1.0f), 0.5f, unit);
    mesh.Transform(glm::mat4(glm::vec4(size.x, 0, 0, 0), glm::vec4(0, size.y, 0, 0), glm::vec4(0, 0, size.z, 0),
                             glm::vec4(0, 0, 0, 1)));
    return mesh;
}

// A lathe-like body of a round profile stretched in z to the shape's depth.
MeshData RevolveStretched(const Profile& profile, float radius, float depth, const ShapeTessellation& t) {
    // A radius of 0.5 with depth 2 stretches z by 2, and Revolve is told to count segments as if
    // the radius were 1. A squeeze below 1 does not lower the count, since x keeps its full
    // radius.
    float stretch = radius > 0.0f ? depth * 0.5f / radius : 1.0f;
    MeshData mesh = Revolve(profile, t, std::max(stretch, 1.0f));
    if (std::abs(stretch - 1.0f) > 1e-6f)
        mesh.Transform(glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, stretch, 0),
                                 glm::vec4(0, 0, 0, 1)));
    return mesh;
}

MeshData Capsule(const CapsuleShape& shape, const ShapeTessellation& t) {
    float r = std::max(shape.size.x * 0.5f, 1e-6f);
    float h = std::max(shape.size.y * 0.5f, 1e-6f);
    // The rounding radius equals the half width, so the flat ends disappear into the domes when
    // the body is tall enough. When it is lower than it is wide, RoundedPath cuts the radius back
    // to h and a flat disc remains in the middle of each end.
    Profile profile = RoundedPath({{0.0f, -h}, {r, -h}, {r, h}, {0.0f, h}}, {0.0f, r, r, 0.0f}, false, t);
    return RevolveStretched(profile, r, shape.size.z, t);
}

MeshData Cone(const ConeShape& shape, const ShapeTessellation& t) {
    float r = std::max(shape.size.x * 0.5f, 1e-6f);
    float h = std::max(shape.size.y * 0.5f, 1e-6f);
    float top = std::clamp(shape.top, 0.0f, 1.0f) * r;
    std::vector<glm::vec2> points{{0.0f, -h}, {r, -h}};
    std::vector<float> radii{0.0f, shape.baseRound};
    // `top` is a share of the base radius. A top of any width gives a flat lid whose rim takes
    // tipRound; otherwise the tip itself is the last point on the axis and is rounded against its
    // mirror image.
    if (top > OnAxis) {
        points.insert(points.end(), {{top, h}, {0.0f, h}});
        radii.insert(radii.end(), {shape.tipRound, 0.0f});
    } else {
        points.push_back({0.0f, h});
        radii.push_back(shape.tipRound);
    }
    return RevolveStretched(RoundedPath(points, radii, false, t), r, shape.size.z, t);
}

MeshData Torus(const TorusShape& shape, const ShapeTessellation& t) {
    float tube = std::max(shape.tube, 1e-6f);
    // Keeping the ring radius at least as large as the tube stops the cross-section from crossing
    // the axis, where radii would become negative.
    float radius = std::max(shape.radius, tube);
    int round = SegmentsFor(tube, 2.0f * Pi, t);
    Profile profile;
    for (int k = 0; k <= round; ++k) {
        // The circle starts at its outermost point and goes up over the top, the order Revolve
        // needs. The modulo makes the last point repeat the first exactly, which closes the
        // surface.
        float a = 2.0f * Pi * static_cast<float>(k % round) / static_cast<float>(round);
        glm::vec2 direction(std::cos(a), std::sin(a));
        profile.push_back({glm::vec2(radius, 0.0f) + direction * tube, direction});
    }
    return Revolve(profile, t);
}

MeshData Lathe(const LatheShape& shape, const ShapeTessellation& t) {
    std::vector<glm::vec2> points = shape.profile;
    if (points.size() < 2)
        return {};
    // The detour along the axis serves only to find the profile's direction. A profile that does
    // not end on the axis is left open there; no lid is added.
    std::vector<glm::vec2> closedByAxis = points;
    closedByAxis.push_back({0.0f, points.back().y});
    closedByAxis.push_back({0.0f, points.front().y});
    if (SignedArea(closedByAxis) < 0.0f)
        std::reverse(points.begin(), points.end());
    auto mirror = [](glm::vec2 p) { return glm::vec2(-p.x, p.y); };
    bool startsOnAxis = std::abs(points.front().x) < OnAxis;
    bool endsOnAxis = std::abs(points.back().x) < OnAxis;
    // An end on the axis is given its neighbour's mirror image as the point beyond it, so the
    // curve is sampled as though it continued symmetrically on the far side.
    std::optional<glm::vec2> before = startsOnAxis ? std::optional(mirror(points[1])) : std::nullopt;
    std::optional<glm::vec2> after = endsOnAxis ? std::optional(mirror(points[points.size() - 2])) : std::nullopt;
    auto samples = SampleSmoothCurve(points, false, {t.tolerance, t.maxEdge, 2, true}, before, after);
    Profile profile;
    // The smoothed curve can swing slightly past the axis between its points, and a negative
    // radius would turn that part inside out.
    for (const auto& s : samples)
        profile.push_back({{std::max(s.position.x, 0.0f), s.position.y}, OutwardOf(s.tangent)});
    // At a pole the normal is made exactly vertical, keeping only its up or down sense, so that
    // all vertices of the ring share one normal and no shading pinch shows.
    if (startsOnAxis)
        profile.front() = {{0.0f, points.front().y}, {0.0f, profile.front().normal.y < 0.0f ? -1.0f : 1.0f}};
    if (endsOnAxis)
        profile.back() = {{0.0f, points.back().y}, {0.0f, profile.back().normal.y < 0.0f ? -1.0f : 1.0f}};
    return Revolve(profile, t);
}

// Ear clipping of a simple counter-clockwise polygon; returns indices into it.
std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& polygon) {
    // Each round cuts off one corner and n points give n - 2 triangles; fewer than three give
    // none. A square first loses corner 0 as triangle (3, 0, 1) and leaves (1, 2, 3). Every round
    // rescans from the start, so the time can grow with the cube of the point count.
    std::vector<std::uint32_t> result;
    std::vector<std::uint32_t> remaining(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i)
        remaining[i] = static_cast<std::uint32_t>(i);
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    while (remaining.size() > 3) {
        std::size_t m = remaining.size();
        std::size_t best = m;
        float bestTurn = -1e30f;
        for (std::size_t i = 0; i < m; ++i) {
            glm::vec2 a = polygon[remaining[(i + m - 1) % m]];
            glm::vec2 b = polygon[remaining[i]];
            glm::vec2 c = polygon[remaining[(i + 1) % m]];
            // Twice the signed area of the corner's triangle: positive for a convex corner. Reflex
            // and straight corners cannot be ears and are passed over.
            float turn = cross(a, b, c);
            if (turn <= 0.0f)
                continue;
            bool empty = true;
            for (std::size_t k = 0; k < m && empty; ++k) {
                glm::vec2 p = polygon[remaining[k]];
                // Points lying exactly on one of the triangle's corners do not block it, because
                // an outline that touches itself would otherwise have no ear at such a place.
                if (k == i || k == (i + 1) % m || k == (i + m - 1) % m || p == a || p == b || p == c)
                    continue;
                empty = !(cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f);
            }
            if (empty) {
                best = i;
                break;
            }
            // If no ear is empty, the convex corner with the largest area is cut anyway, and
            // failing that the first point. So each round removes a point and the loop ends even
            // for a polygon that crosses itself.
            if (turn > bestTurn) {
                bestTurn = turn;
                best = i;
            }
        }
        if (best == m)
            best = 0;
        result.insert(result.end(), {remaining[(best + m - 1) % m], remaining[best], remaining[(best + 1) % m]});
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
    }
    if (remaining.size() == 3)
        result.insert(result.end(), remaining.begin(), remaining.end());
    return result;
}

Profile Outline(const ExtrudeShape& shape, const ShapeTessellation& t) {
    // The points are put in counter-clockwise order before either branch, since OutwardOf and the
    // winding of the caps in Extrude both depend on it.
    std::vector<glm::vec2> points = shape.outline;
    if (SignedArea(points) < 0.0f)
        std::reverse(points.begin(), points.end());
    Profile outline;
    if (shape.smooth) {
        for (const auto& s : SampleSmoothCurve(points, true, {t.tolerance, t.maxEdge, 3}))
            outline.push_back({s.position, OutwardOf(s.tangent)});
    } else {
        outline = RoundedPath(points, std::vector<float>(points.size(), shape.round), true, t);
    }
    return outline;
}

MeshData Extrude(const ExtrudeShape& shape, const ShapeTessellation& t) {
    if (shape.outline.size() < 3)
        return {};
    Profile outline = Outline(shape, t);
    float halfDepth = std::max(shape.depth * 0.5f, 1e-6f);
    // The bevel takes depth from both ends, so it is held to half the depth; at that limit the
    // straight part vanishes and the two quarter arcs meet.
    float bevel = std::clamp(shape.bevel, 0.0f, halfDepth);

    // The side runs from the front cap's rim (+z) round to the back's: offset outward, z, outward and z normals.
    std::vector<glm::vec4> side;
    int arc = bevel > 0.0f ? SegmentsFor(bevel, 0.5f * Pi, t) : 0;
    if (arc == 0)
        side.push_back({0.0f, halfDepth, 1.0f, 0.0f});
    for (int k = 0; k <= arc && arc > 0; ++k) {
        float a = 0.5f * Pi * static_cast<float>(k) / static_cast<float>(std::max(arc, 1));
        // With depth 1 and bevel 0.1 the arc goes from offset 0 at z 0.5 to offset 0.1 at z 0.4.
        // The straight part then covers 0.8 and starts at k = 1, because the arc, or the single
        // point added without a bevel, already holds its first row.
        side.push_back({bevel * std::sin(a), halfDepth - bevel + bevel * std::cos(a), std::sin(a), std::cos(a)});
    }
    float straight = 2.0f * (halfDepth - bevel);
    if (straight > 1e-6f) {
        int segments = StraightSegments(straight, t);
        for (int k = 1; k <= segments; ++k)
            side.push_back({bevel, halfDepth - bevel - straight * static_cast<float>(k) / static_cast<float>(segments),
                            1.0f, 0.0f});
    }
    for (int k = 1; k <= arc; ++k) {
        float a = 0.5f * Pi + 0.5f * Pi * static_cast<float>(k) / static_cast<float>(arc);
        side.push_back({bevel * std::sin(a), -(halfDepth - bevel) + bevel * std::cos(a), std::sin(a), std::cos(a)});
    }

    MeshData mesh;
    std::vector<float> along = Distances(outline);
    for (const glm::vec4& s : side)
        for (std::size_t j = 0; j < outline.size(); ++j) {
            // The outline is first drawn in by the bevel and then pushed out by the row's offset,
            // so the widest part of the body has the given outline and the bevel does not enlarge
            // it.
            glm::vec2 inset = outline[j].position - outline[j].normal * bevel;
            glm::vec2 p = inset + outline[j].normal * s.x;
            glm::vec3 normal = Normalized(glm::vec3(outline[j].normal * s.z, s.w), {0.0f, 0.0f, 1.0f});
            AddVertex(mesh, {p, s.y}, normal,
                      {along[j] / std::max(along.back(), 1e-9f), 0.5f - 0.5f * s.y / halfDepth});
        }
    // Columns run counter-clockwise about +z while the rows advance toward -z, so the triangles
    // must be flipped to face out.
    StitchRows(mesh, 0, side.size(), outline.size(), true);

    std::vector<glm::vec2> cap;
    // The last outline point repeats the first and is left out. Sharp corners hold two points at
    // one position, which without a bevel would give Triangulate edges of no length, so near-equal
    // neighbours are merged, including the last with the first.
    for (std::size_t j = 0; j + 1 < outline.size(); ++j) {
        glm::vec2 inset = outline[j].position - outline[j].normal * bevel;
        if (cap.empty() || glm::length(inset - cap.back()) > 1e-7f)
            cap.push_back(inset);
    }
    if (cap.size() > 1 && glm::length(cap.front() - cap.back()) <= 1e-7f)
        cap.pop_back();
    glm::vec2 low = cap.front();
    glm::vec2 high = cap.front();
    for (glm::vec2 p : cap) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    std::vector<std::uint32_t> triangles = Triangulate(cap);
    // Both caps use the same triangulation, with the order of two corners swapped for the back so
    // that it faces -z. They have their own vertices because their normals differ from the side's.
    for (float sign : {1.0f, -1.0f}) {
        auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (glm::vec2 p : cap)
            AddVertex(mesh, {p, sign * halfDepth}, {0.0f, 0.0f, sign},
                      (p - low) / glm::max(high - low, glm::vec2(1e-9f)));
        for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
            if (sign > 0.0f)
                AddTriangle(mesh, first + triangles[k], first + triangles[k + 1], first + triangles[k + 2]);
            else
                AddTriangle(mesh, first + triangles[k], first + triangles[k + 2], first + triangles[k + 1]);
        }
    }
    return mesh;
}

// Turns v about a unit axis by an angle in radians, counter-clockwise seen against the axis: x
// about z by a quarter turn becomes y.
glm::vec3 Rotated(glm::vec3 v, glm::vec3 axis, float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    return v * c + glm::cross(axis, v) * s + axis * glm::dot(axis, v) * (1.0f - c);
}

float RadiusAt(const std::vector<float>& radii, float parameter) {
    if (radii.size() == 1)
        return radii.front();
    auto n = static_cast<int>(radii.size());
    auto at = [&](int i) { return radii[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
    // The parameter counts radii, so 2.5 lies halfway between radii[2] and radii[3]. Beyond the
    // last radius the index and fraction are clamped and the tube keeps its final radius, which
    // covers a list shorter than the path.
    int i = std::clamp(static_cast<int>(std::floor(parameter)), 0, n - 2);
    float u = std::clamp(parameter - static_cast<float>(i), 0.0f, 1.0f);
    float p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    float value = 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                          (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u * u * u);
    // The cubic passes through the radii but can overshoot between them. With 1, 0.1, 0.1, 1 it
    // gives -0.0125 in the middle, and the limit of half the smaller neighbour raises that to
    // 0.05.
    return std::max(value, std::min(p1, p2) * 0.5f);
}

MeshData Tube(const TubeShape& shape, const ShapeTessellation& t) {
    if (shape.points.size() < 2 || shape.radii.empty())
        return {};
    float widest = std::max(*std::max_element(shape.radii.begin(), shape.radii.end()), 1e-6f);

    Profile section;
    if (shape.section.size() >= 3) {
        std::vector<glm::vec2> points = shape.section;
        if (SignedArea(points) < 0.0f)
            std::reverse(points.begin(), points.end());
        float extent = 0.0f;
        for (glm::vec2 p : points)
            extent = std::max(extent, glm::length(p));
        // The section is given in units of the tube's radius, so tolerances are converted to those
        // units. Unless the extent is tiny, scale and extent cancel to tolerance / widest: 0.01 at
        // radius 2 becomes 0.005.
        float scale = widest * std::max(extent, 1e-6f);
        CurveSampling sampling{t.tolerance / scale * extent, t.maxEdge > 0.0f ? t.maxEdge / widest : 0.0f, 4};
        for (const auto& s : SampleSmoothCurve(points, true, sampling))
            section.push_back({s.position, OutwardOf(s.tangent)});
    } else {
        int around = SegmentsFor(widest, 2.0f * Pi, t);
        for (int k = 0; k <= around; ++k) {
            float a = 2.0f * Pi * static_cast<float>(k % around) / static_cast<float>(around);
            glm::vec2 direction(std::cos(a), std::sin(a));
            section.push_back({direction, direction});
        }
    }

    bool closed = shape.closed && shape.points.size() >= 3;
    auto path = SampleSmoothCurve(shape.points, closed, {t.tolerance, t.maxEdge, 1});
    std::size_t count = path.size();
    std::vector<glm::vec3> normal(count);
    glm::vec3 t0 = path.front().tangent;
    // A reference direction that is not close to the tangent, as projecting a nearly parallel one
    // would leave almost nothing to normalize.
    glm::vec3 up = std::abs(t0.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    normal[0] = Normalized(up - glm::dot(up, t0) * t0, {1.0f, 0.0f, 0.0f});
    for (std::size_t i = 1; i < count; ++i) {
        // Carries the previous normal along by removing its part along the new tangent. The
        // section so turns no more than the path forces it to, where a fixed up vector would make
        // it flip as the path passes through the vertical.
        glm::vec3 n = normal[i - 1] - glm::dot(normal[i - 1], path[i].tangent) * path[i].tangent;
        normal[i] = Normalized(n, normal[i - 1]);
    }
    if (closed) {
        glm::vec3 last = normal.back();
        // After a closed loop the carried normal generally does not return to the first one. The
        // signed angle between them is spread by distance, so a mismatch of 90 degrees adds 45 at
        // the halfway point, and the last normal is then set equal to the first so that the ends
        // join.
        float twist = std::atan2(glm::dot(glm::cross(last, normal[0]), t0), glm::dot(last, normal[0]));
        float length = std::max(path.back().distance, 1e-9f);
        for (std::size_t i = 1; i < count; ++i)
            normal[i] = Rotated(normal[i], path[i].tangent, twist * path[i].distance / length);
        normal.back() = normal.front();
    }

    std::vector<float> radius(count);
    for (std::size_t i = 0; i < count; ++i)
        radius[i] = RadiusAt(shape.radii, path[i].parameter);
    float length = std::max(path.back().distance, 1e-9f);

    MeshData mesh;
    std::size_t columns = section.size();
    // Adds one ring. `lean` tilts the normal from the side toward the tangent, reaching it at a
    // quarter turn for caps. `slope` is the change of radius per unit of length and tilts it back
    // where the tube widens: a slope of 1 on a round section gives 45 degrees. The section lies
    // counter-clockwise about the tangent, so StitchRows needs no flip.
    auto addRing = [&](std::size_t i, glm::vec3 centre, float ringRadius, float lean, float slope, float v) {
        glm::vec3 tangent = path[i].tangent;
        glm::vec3 b = glm::cross(tangent, normal[i]);
        for (std::size_t j = 0; j < columns; ++j) {
            glm::vec2 c = section[j].position;
            glm::vec2 m = section[j].normal;
            glm::vec3 out = m.x * normal[i] + m.y * b;
            glm::vec3 surface =
                Normalized(out * std::cos(lean) + tangent * std::sin(lean) - slope * glm::dot(m, c) * tangent, tangent);
            // A ring of radius 0 puts all its vertices on exactly one point, which lets
            // AddTriangle drop half of the triangles at the pole.
            glm::vec3 position = ringRadius > 0.0f ? centre + ringRadius * (c.x * normal[i] + c.y * b) : centre;
            AddVertex(mesh, position, surface, {static_cast<float>(j) / static_cast<float>(columns - 1), v});
        }
    };

    std::size_t rows = 0;
    bool open = !closed;
    int cap = SegmentsFor(widest, 0.5f * Pi, t);
    if (open && shape.roundEnds) {
        // Runs from the pole to just before the rim; q = 0 is omitted because the first ring of
        // the path stands there with the same normal. The far end mirrors this, starting at q = 1.
        for (int q = cap; q >= 1; --q) {
            float a = 0.5f * Pi * static_cast<float>(q) / static_cast<float>(cap);
            float r = q == cap ? 0.0f : radius[0] * std::cos(a);
            addRing(0, path[0].position - path[0].tangent * radius[0] * std::sin(a), r, -a, 0.0f, 0.0f);
            ++rows;
        }
    } else if (open) {
        // A flat end is two rings, the centre and the rim, both with normals along the tangent.
        // The rim is thereby doubled with the path's own end ring, which keeps the edge sharp.
        addRing(0, path[0].position, 0.0f, -0.5f * Pi, 0.0f, 0.0f);
        addRing(0, path[0].position, radius[0], -0.5f * Pi, 0.0f, 0.0f);
        rows += 2;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The slope is taken between the neighbours on both sides. On a closed path the first and
        // last points coincide, so the neighbours wrap to count - 2 and 1 rather than to the
        // duplicate; at open ends only the one side is used.
        std::size_t lo = i == 0 ? (closed ? count - 2 : 0) : i - 1;
        std::size_t hi = i + 1 == count ? (closed ? 1 : i) : i + 1;
        float span = glm::length(path[hi].position - path[lo].position);
        float slope = span > 0.0f ? (radius[hi] - radius[lo]) / span : 0.0f;
        addRing(i, path[i].position, radius[i], 0.0f, slope, path[i].distance / length);
        ++rows;
    }
    std::size_t last = count - 1;
    if (open && shape.roundEnds) {
        for (int q = 1; q <= cap; ++q) {
            float a = 0.5f * Pi * static_cast<float>(q) / static_cast<float>(cap);
            float r = q == cap ? 0.0f : radius[last] * std::cos(a);
            addRing(last, path[last].position + path[last].tangent * radius[last] * std::sin(a), r, a, 0.0f, 1.0f);
            ++rows;
        }
    } else if (open) {
        addRing(last, path[last].position, radius[last], 0.5f * Pi, 0.0f, 1.0f);
        addRing(last, path[last].position, 0.0f, 0.5f * Pi, 0.0f, 1.0f);
        rows += 2;
    }
    // `rows` has to match the number of addRing calls above, since StitchRows finds vertices by
    // row and column alone. Any new ring must also raise the count.
    StitchRows(mesh, 0, rows, columns, false);
    return mesh;
}

} // namespace

MeshData BuildShapeMesh(const ShapeForm& form, const ShapeTessellation& tessellation) {
    ShapeTessellation t = tessellation;
    // A zero or negative tolerance would ask for endless segments; this floor keeps the ratios in
    // SegmentsFor meaningful.
    t.tolerance = std::max(t.tolerance, 1e-6f);
    return std::visit(
        [&](const auto& shape) -> MeshData {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, BoxShape>) {
                // A negative `round` asks for a default of a fifth of the shortest side: 0.2 for a
                // box of 1 by 2 by 3. Zero means sharp edges and goes to RoundedBox.
                float radius =
                    shape.round < 0.0f ? 0.2f * std::min({shape.size.x, shape.size.y, shape.size.z}) : shape.round;
                // A box that bends, twists or waves needs its flat faces cut as finely as its edges.
                if (radius > 0.0f && t.maxEdge <= 0.0f)
                    return RoundedEdgesBox(shape.size, radius, t);
                return RoundedBox(shape.size, radius, t);
            } else if constexpr (std::is_same_v<T, EllipsoidShape>) {
                return Ellipsoid(shape, t);
            } else if constexpr (std::is_same_v<T, CapsuleShape>) {
                return Capsule(shape, t);
            } else if constexpr (std::is_same_v<T, ConeShape>) {
                return Cone(shape, t);
            } else if constexpr (std::is_same_v<T, TorusShape>) {
                return Torus(shape, t);
            } else if constexpr (std::is_same_v<T, LatheShape>) {
                return Lathe(shape, t);
            } else if constexpr (std::is_same_v<T, ExtrudeShape>) {
                return Extrude(shape, t);
            } else {
                // The remaining alternative is the tube. A new form type would also end up in this
                // branch, so it needs a case of its own above.
                return Tube(shape, t);
            }
        },
        form);
}

bool IsTurnedShape(const ShapeForm& form) {
    // True for the forms that are built by Revolve. An ellipsoid is not among them, as it is made
    // from a rounded box.
    return std::holds_alternative<CapsuleShape>(form) || std::holds_alternative<ConeShape>(form) ||
           std::holds_alternative<TorusShape>(form) || std::holds_alternative<LatheShape>(form);
}

// A measure of size from the form's own numbers, without building the mesh. For forms with a size
// it is half the longest side, so a cube of side 2 gives 1, the distance to a face and not to a
// corner.
float ShapeRadius(const ShapeForm& form) {
    return std::visit(
        [](const auto& shape) -> float {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, TorusShape>) {
                return shape.radius + shape.tube;
            } else if constexpr (std::is_same_v<T, LatheShape>) {
                float r = 0.0f;
                for (glm::vec2 p : shape.profile)
                    r = std::max(r, glm::length(p));
                return r;
            } else if constexpr (std::is_same_v<T, ExtrudeShape>) {
                // The larger of half the depth and the furthest outline point, not their
                // combination: depth 2 with an outline reaching 3 gives 3.
                float r = shape.depth * 0.5f;
                for (glm::vec2 p : shape.outline)
                    r = std::max(r, glm::length(p));
                return r;
            } else if constexpr (std::is_same_v<T, TubeShape>) {
                float r = 0.0f;
                for (glm::vec3 p : shape.points)
                    r = std::max(r, glm::length(p));
                float widest = 0.0f;
                for (float radius : shape.radii)
                    widest = std::max(widest, radius);
                // The furthest path point plus the largest radius, wherever along the tube that
                // radius occurs. Empty lists contribute 0.
                return r + widest;
            } else {
                return 0.5f * std::max({shape.size.x, shape.size.y, shape.size.z});
            }
        },
        form);
}
