/*
 * Builds meshes for a table of shapes and checks them as surfaces: closed, wound and lit outward,
 * within tolerance and within a triangle budget. Each table entry pairs a shape with a function
 * giving the core point from which outward is measured. Some tests go through BuildShapeMesh with
 * an explicit tolerance, others through a one-shape recipe with BuildModel or BuildModelAtDetail.
 * The tests after the table-driven ones use shapes with known geometry, so expected positions,
 * sags and segment counts are worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ShapeMesh.h"
#include "MeshTestSupport.h"

namespace {

// The nearest point of the shape's core (centre, axis or spine), from which the outward direction is measured.
using CoreOf = glm::vec3 (*)(glm::vec3);

glm::vec3 Centre(glm::vec3) {
    return glm::vec3(0.0f);
}
// Half the span of 0.2 stays inside the 0.25 half-height of the cones and the 0.3 of the capsule,
// so points above or below the segment still get a direction with a y part.
glm::vec3 OnYAxis(glm::vec3 p) {
    return {0.0f, std::clamp(p.y, -0.2f, 0.2f), 0.0f};
}
// The lathe's top dips from (0.1, 0.2) at its rim to (0, 0.18) on the axis, so normals there lean
// towards the axis. Measured from a core reaching up to y = 0.2 they would count as inward, as the
// way out would be purely sideways. From y = 0.05 it points mostly up and agrees with them.
glm::vec3 NearMiddle(glm::vec3 p) {
    return {0.0f, std::clamp(p.y, -0.05f, 0.05f), 0.0f};
}
// The radius 0.3 must match the torus in Cases. For p = (0.4, 0, 0) the core is (0.3, 0, 0) and
// outward is (0.1, 0, 0). A point on the y axis has no direction to normalise, so it falls back to
// the centre.
glm::vec3 OnRing(glm::vec3 p) {
    glm::vec2 flat(p.x, p.z);
    return glm::length(flat) > 0.0f ? glm::vec3(glm::normalize(flat).x * 0.3f, 0.0f, glm::normalize(flat).y * 0.3f)
                                    : glm::vec3(0.0f);
}
// The clamp ends at ±0.3, where the tubes in Cases end. At an end cap's middle the point meets its
// own core and the outward test skips it.
glm::vec3 OnXSpine(glm::vec3 p) {
    return {std::clamp(p.x, -0.3f, 0.3f), 0.0f, 0.0f};
}
glm::vec3 OnZSpine(glm::vec3 p) {
    return {0.0f, 0.0f, std::clamp(p.z, -0.02f, 0.02f)};
}

struct ShapeCase {
    const char* name;
    ShapeForm form;
    CoreOf core;
    bool curved = true; ///< false for a shape of flat faces, whose triangles do not depend on detail
};

// The corners run counter-clockwise with x to the right and y up.
std::vector<glm::vec2> RoundedSquare() {
    return {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}};
}

// Core functions hold sizes copied from these entries, so a changed size here may need its core
// changed too. The name appears in failure messages through SCOPED_TRACE.
std::vector<ShapeCase> Cases() {
    return {
        {"box", BoxShape{{0.5f, 0.3f, 0.4f}, 0.06f}, Centre},
        {"sharp box", BoxShape{{0.5f, 0.3f, 0.4f}, 0.0f}, Centre, false},
        {"ellipsoid", EllipsoidShape{{0.6f, 0.3f, 0.4f}}, Centre},
        {"capsule", CapsuleShape{{0.2f, 0.6f, 0.25f}}, OnYAxis},
        {"cone", ConeShape{{0.4f, 0.5f, 0.4f}, 0.0f, 0.0f, 0.0f}, OnYAxis},
        {"rounded cone", ConeShape{{0.4f, 0.5f, 0.4f}, 0.0f, 0.04f, 0.05f}, OnYAxis},
        {"frustum", ConeShape{{0.4f, 0.5f, 0.4f}, 0.6f, 0.03f, 0.03f}, OnYAxis},
        {"torus", TorusShape{0.3f, 0.1f}, OnRing},
        {"lathe", LatheShape{{{0.0f, -0.2f}, {0.2f, -0.15f}, {0.25f, 0.05f}, {0.1f, 0.2f}, {0.0f, 0.18f}}}, NearMiddle},
        {"smooth extrude", ExtrudeShape{RoundedSquare(), 0.1f, 0.03f, true, 0.0f}, OnZSpine},
        {"polygon extrude", ExtrudeShape{RoundedSquare(), 0.1f, 0.03f, false, 0.05f}, OnZSpine},
        {"sharp extrude", ExtrudeShape{RoundedSquare(), 0.1f, 0.0f, false, 0.0f}, OnZSpine, false},
        {"round tube", TubeShape{{{-0.3f, 0, 0}, {0, 0, 0}, {0.3f, 0, 0}}, {0.05f, 0.08f, 0.05f}, {}, false, true},
         OnXSpine},
        {"flat tube", TubeShape{{{-0.3f, 0, 0}, {0.3f, 0, 0}}, {0.06f}, {}, false, false}, OnXSpine},
        {"shaped tube",
         TubeShape{{{-0.3f, 0, 0}, {0.3f, 0, 0}}, {0.06f}, {{1, 0}, {0, 0.6f}, {-1, 0}, {0, -0.6f}}, false, true},
         OnXSpine},
    };
}

// Takes the detail directly, so that a test can compare one shape at several details, where
// BuildModel takes only the recipe.
MeshData Alone(const ShapeForm& form, float detail = 1.0f) {
    ModelRecipe recipe;
    recipe.shapes.push_back({.form = form});
    recipe.triangles = 0;
    return BuildModelAtDetail(recipe, detail);
}

} // namespace

TEST(ShapeMesh, EveryShapeIsClosedAndFacesOutward) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        MeshData mesh = BuildShapeMesh(c.form, {0.002f, 0.0f});
        ASSERT_TRUE(mesh.IsConsistent());
        // Twelve is the count of a plain box, two triangles for each of six faces, and is the
        // least any entry may have.
        ASSERT_GE(mesh.TriangleCount(), 12u);
        EXPECT_EQ(ClosedSurfaceFault(mesh), "");
        EXPECT_EQ(MisWoundShare(mesh), 0.0f);
        int inward = 0;
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            glm::vec3 away = mesh.positions[i] - c.core(mesh.positions[i]);
            // A vertex on the core itself has no outward direction and is skipped. The small
            // negative limit lets normals at right angles to the direction pass despite rounding.
            if (glm::length(away) > 1e-4f && glm::dot(mesh.normals[i], away) < -1e-6f)
                ++inward;
        }
        EXPECT_EQ(inward, 0) << "normals point away from the shape's core";
    }
}

TEST(ShapeMesh, AGoodOfOneShapeFitsItsBudgetWithoutFacets) {
    // Facets show where the normals across one triangle turn sharply, even when lit per pixel.
    const float mostTurn = std::cos(glm::radians(45.0f));
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        ModelRecipe recipe;
        recipe.shapes.push_back({.form = c.form});
        MeshData mesh = BuildModel(recipe);
        EXPECT_LE(mesh.TriangleCount(), 600u);
        EXPECT_EQ(ClosedSurfaceFault(mesh), "");
        // The dot product of two unit normals is the cosine of the angle between them, so the
        // smallest one marks the sharpest turn. It starts at 1, no turn at all, and must stay
        // above cos 45°, about 0.707. The index (k + 1) % 3 pairs corners 0-1, 1-2 and 2-0.
        float flattest = 1.0f;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            for (int k = 0; k < 3; ++k)
                flattest =
                    std::min(flattest, glm::dot(mesh.normals[mesh.indices[t + static_cast<std::size_t>(k)]],
                                                mesh.normals[mesh.indices[t + static_cast<std::size_t>((k + 1) % 3)]]));
        EXPECT_GE(flattest, mostTurn) << "normals turn by " << glm::degrees(std::acos(flattest))
                                      << " degrees across a triangle";
    }
}

TEST(ShapeMesh, DetailRaisesTriangleCountsSteadily) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::size_t coarse = Alone(c.form, 0.5f).TriangleCount();
        std::size_t standard = Alone(c.form, 1.0f).TriangleCount();
        std::size_t fine = Alone(c.form, 2.0f).TriangleCount();
        // Equal counts are allowed between neighbouring details, since a small step need not add a
        // segment. Only the fourfold step from 0.5 to 2 must add triangles, and only on curved
        // shapes.
        EXPECT_LE(coarse, standard);
        EXPECT_LE(standard, fine);
        EXPECT_LE(standard, 2000u) << "detail 1 stays near a good's budget";
        if (c.curved) {
            EXPECT_GT(fine, coarse) << "detail has an effect";
        }
    }
}

TEST(ShapeMesh, SilhouetteStaysWithinTolerance) {
    // A sphere's vertices lie on it, and the middle of each triangle falls short of it by at most the tolerance.
    const float radius = 0.25f;
    const float tolerance = 0.002f;
    MeshData mesh = BuildShapeMesh(EllipsoidShape{glm::vec3(2.0f * radius)}, {tolerance, 0.0f});
    for (const glm::vec3& p : mesh.positions)
        ASSERT_NEAR(glm::length(p), radius, 1e-5f);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 middle = (mesh.positions[mesh.indices[t]] + mesh.positions[mesh.indices[t + 1]] +
                            mesh.positions[mesh.indices[t + 2]]) /
                           3.0f;
        // The limit is 0.25 - 2 * 0.002 = 0.246. A triangle's centre can lie deeper than the
        // middles of its edges: in a small equilateral one it sags about 4/3 as far.
        ASSERT_GT(glm::length(middle), radius - 2.0f * tolerance);
    }
}

TEST(ShapeMesh, ConeRoundingKeepsItsSize) {
    MeshData sharp = BuildShapeMesh(ConeShape{{0.4f, 0.6f, 0.4f}, 0.0f, 0.0f, 0.0f}, {0.002f, 0.0f});
    MeshData round = BuildShapeMesh(ConeShape{{0.4f, 0.6f, 0.4f}, 0.0f, 0.05f, 0.05f}, {0.002f, 0.0f});
    // The size is the full extent about the origin, so a height of 0.6 ends at ±0.3 and a width of
    // 0.4 at a radius of 0.2.
    EXPECT_NEAR(sharp.Bounds().max.y, 0.3f, 1e-5f);
    EXPECT_NEAR(sharp.Bounds().min.y, -0.3f, 1e-5f);
    EXPECT_LT(round.Bounds().max.y, 0.3f) << "a rounded tip is lower than the sharp one";
    EXPECT_NEAR(round.Bounds().min.y, -0.3f, 1e-5f) << "the base stays flat";
    EXPECT_LT(round.Bounds().max.x, 0.2f) << "the rounded rim lies inside the sharp one";
    EXPECT_GT(round.Bounds().max.x, 0.18f);
}

TEST(ShapeMesh, ATurnedSphereStaysWithinToleranceWithFewerSegmentsNearItsPoles) {
    // A capsule as wide as it is long is a sphere turned about y.
    const float radius = 0.25f;
    const float tolerance = 0.002f;
    MeshData mesh = BuildShapeMesh(CapsuleShape{glm::vec3(2.0f * radius)}, {tolerance, 0.0f});
    // Positions are rounded to 1e-4 before they enter the sets, so that vertices repeated at one
    // place count once. The sets then give the number of heights, both poles included, and the
    // number of segments round the equator.
    std::set<long> rings;
    std::set<std::pair<long, long>> equator;
    for (const glm::vec3& p : mesh.positions) {
        ASSERT_NEAR(glm::length(p), radius, 1e-4f);
        rings.insert(std::lround(p.y * 1e4f));
        if (std::abs(p.y) < 1e-5f)
            equator.insert({std::lround(p.x * 1e4f), std::lround(p.z * 1e4f)});
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 middle = (mesh.positions[mesh.indices[t]] + mesh.positions[mesh.indices[t + 1]] +
                            mesh.positions[mesh.indices[t + 2]]) /
                           3.0f;
        ASSERT_GT(glm::length(middle), radius - 2.0f * tolerance);
    }
    // Rings all cut as finely as the equator would take two triangles a segment, and one in the fans at the poles.
    std::size_t even = 2 * (rings.size() - 2) * equator.size();
    EXPECT_LT(mesh.TriangleCount(), even * 9 / 10);
}

TEST(ShapeMesh, ARoundedBoxCutsOnlyItsRoundingsAndKeepsToItsSurface) {
    struct Case {
        const char* name;
        glm::vec3 size;
        float round;
        float tolerance;
        int flatFaces; ///< faces with a flat middle
    };
    // In the last case the height of 0.1 is twice the rounding, so the four sides have no flat
    // part and only top and bottom keep one.
    const Case cases[] = {
        {"coarse", {0.5f, 0.3f, 0.4f}, 0.06f, 0.01f, 6},
        {"an odd cut", {0.5f, 0.3f, 0.4f}, 0.06f, 0.004f, 6},
        {"fine", {0.5f, 0.3f, 0.4f}, 0.06f, 0.0005f, 6},
        {"sides wholly round", {1.9f, 0.1f, 1.9f}, 0.05f, 0.002f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh = BuildShapeMesh(BoxShape{c.size, c.round}, {c.tolerance, 0.0f});
        ASSERT_TRUE(mesh.IsConsistent());
        EXPECT_EQ(ClosedSurfaceFault(mesh), "");
        EXPECT_EQ(MisWoundShare(mesh), 0.0f);
        // A rounded box is every point within the rounding of this inner box. For the first case
        // it is (0.19, 0.09, 0.14), so (0.25, 0, 0) has its nearest inner point at (0.19, 0, 0),
        // 0.06 away, and a depth of 0. Depth is positive below the surface.
        glm::vec3 inner = c.size * 0.5f - c.round;
        auto depth = [&](glm::vec3 p) { return c.round - glm::length(p - glm::clamp(p, -inner, inner)); };
        for (const glm::vec3& p : mesh.positions)
            ASSERT_NEAR(depth(p), 0.0f, 1e-5f);
        int flat = 0;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            glm::vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                      c3 = mesh.positions[mesh.indices[t + 2]];
            ASSERT_GT(glm::length(glm::cross(b - a, c3 - a)), 0.0f) << "no triangle without area";
            // Corners are cut as finely as the edges, and their triangles sag a little deeper than an edge's.
            ASSERT_LT(depth((a + b + c3) / 3.0f), 3.0f * c.tolerance);
            // Only a flat middle has exactly the same normal at all three corners; a triangle on a
            // rounding has normals that differ. This is why the comparison is exact.
            glm::vec3 n = mesh.normals[mesh.indices[t]];
            if (n == mesh.normals[mesh.indices[t + 1]] && n == mesh.normals[mesh.indices[t + 2]])
                ++flat;
        }
        EXPECT_EQ(flat, 2 * c.flatFaces) << "the flat middle of a face is one quad";
        // An edge is cut into the fewest segments that keep it within the tolerance, at least two.
        float step = 2.0f * std::acos(1.0f - c.tolerance / c.round);
        int needed = std::max(2, static_cast<int>(std::ceil(0.5f * glm::pi<float>() / step - 1e-3f)));
        std::set<std::pair<long, long>> round;
        // Normals without a z part and with x and y not negative cover the quarter turn from +x to
        // +y. Both ends belong to it, so 3 segments show 4 directions. The slack keeps ends whose
        // zero came out slightly negative.
        for (const glm::vec3& n : mesh.normals)
            if (std::abs(n.z) < 1e-6f && n.x > -1e-6f && n.y > -1e-6f)
                round.insert({std::lround(n.x * 1e4f), std::lround(n.y * 1e4f)});
        EXPECT_EQ(static_cast<int>(round.size()), needed + 1) << "directions round the edge along z at +x, +y";
    }
    // A finer tolerance cuts the roundings more finely.
    std::vector<std::size_t> counts;
    for (float tolerance : {0.004f, 0.002f, 0.001f, 0.0005f})
        counts.push_back(BuildShapeMesh(BoxShape{{0.5f, 0.3f, 0.4f}, 0.06f}, {tolerance, 0.0f}).TriangleCount());
    // Sorted allows equal neighbours, as two tolerances can round up to the same number of
    // segments; the next check demands a rise over the whole range.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_LT(counts.front(), counts.back());
}

TEST(ShapeMesh, TurnedShapesFaceTheirNormalsAtEveryTolerance) {
    // Coarse tolerances leave few samples on a profile, so that one chord can span a sharp bend, and cut neighbouring
    // rings of nearly one radius, as at a rounded rim, into different numbers of segments.
    const std::vector<std::pair<const char*, ShapeForm>> shapes = {
        {"cup", LatheShape{{{0.0f, 0.0f}, {0.34f, 0.0f}, {0.4f, 0.45f}, {0.44f, 0.5f}, {0.0f, 0.5f}}}},
        {"mug", LatheShape{{{0.0f, 0.0f}, {0.14f, 0.0f}, {0.17f, 0.05f}, {0.18f, 0.3f}, {0.16f, 0.33f}, {0.0f, 0.3f}}}},
        {"basket", LatheShape{{{0.0f, 0.0f}, {0.34f, 0.0f}, {0.44f, 0.26f}, {0.48f, 0.3f}, {0.0f, 0.3f}}}},
        {"cone", ConeShape{{0.4f, 0.5f, 0.4f}, 0.0f, 0.0f, 0.0f}},
        {"rounded cone", ConeShape{{0.4f, 0.5f, 0.4f}, 0.0f, 0.04f, 0.05f}},
        {"flat rounded frustum", ConeShape{{0.7f, 0.12f, 0.7f}, 0.3f, 0.03f, 0.03f}},
        {"narrow frustum", ConeShape{{0.14f, 0.36f, 0.14f}, 0.1f, 0.0f, 0.0f}},
        {"capsule", CapsuleShape{{0.2f, 0.6f, 0.25f}}},
        {"torus", TorusShape{0.3f, 0.1f}},
    };
    for (const auto& [name, form] : shapes)
        for (float tolerance : {0.0005f, 0.002f, 0.01f, 0.02f, 0.05f, 0.1f, 0.3f}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, tolerance));
            MeshData mesh = BuildShapeMesh(form, {tolerance, 0.0f});
            ASSERT_TRUE(mesh.IsConsistent());
            EXPECT_EQ(ClosedSurfaceFault(mesh), "");
            EXPECT_EQ(MisWoundShare(mesh), 0.0f);
        }
}
