/*
 * Builds small recipes and judges the meshes by triangle counts, bounds, colours, normals and
 * occluders. Shapes are made from a ball or a form set by hand, wrapped in a recipe and built at
 * the fixed detail 1; BuildModel is used where the budget or a refusal is tested. Since a shape
 * gives the same number of triangles in each recipe at that detail, copies can be counted by
 * comparing totals. Closed surfaces and winding are checked with the shared mesh helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Rendering/ModelBuilder.h"
#include "MeshTestSupport.h"

namespace {

const glm::vec4 Red(1, 0, 0, 1);
const glm::vec4 Blue(0, 0, 1, 1);

// The 0.2 is the full size, so the ball's radius is 0.1 and its surface runs from 0.1 below its
// position to 0.1 above.
ModelShape Ball(glm::vec3 at = glm::vec3(0.0f)) {
    ModelShape shape;
    shape.form = EllipsoidShape{glm::vec3(0.2f)};
    shape.position = at;
    return shape;
}

ModelRecipe Recipe(std::vector<ModelShape> shapes) {
    ModelRecipe recipe;
    recipe.shapes = std::move(shapes);
    // The test of budgets puts its own number here afterwards.
    recipe.triangles = 0;
    return recipe;
}

// The detail is fixed so that adding a shape does not change the triangles of the others.
// Subtracting and dividing totals depends on that.
std::size_t Triangles(const ModelRecipe& recipe) {
    return BuildModelAtDetail(recipe, 1.0f).TriangleCount();
}

} // namespace

// The ball sits at x 0.3, so it spans 0.2 to 0.4 and its mirror image is well apart from it.
TEST(ModelBuilder, MirrorAndRepeatMultiplyTheShape) {
    ModelRecipe one = Recipe({Ball({0.3f, 0, 0})});
    std::size_t single = Triangles(one);

    ModelShape mirrored = Ball({0.3f, 0, 0});
    mirrored.mirror = ShapeAxis::X;
    ModelShape round = Ball({0.3f, 0, 0});
    round.repeat = ShapeRepeat{.count = 5, .round = true, .around = ShapeAxis::Y};
    ModelShape line = Ball({0.3f, 0, 0});
    // Steps of 0.1 make balls 0.2 wide overlap, and the count still has to be four full balls:
    // copies are not merged.
    line.repeat = ShapeRepeat{.count = 4, .round = false, .stepOffset = {0.1f, 0, 0}};
    ModelShape both = Ball({0.3f, 0, 0});
    // Repeat and mirror multiply: three copies, each with its image, make six.
    both.repeat = ShapeRepeat{.count = 3, .round = false, .stepOffset = {0, 0.25f, 0}};
    both.mirror = ShapeAxis::X;

    struct Case {
        const char* name;
        ModelShape shape;
        std::size_t copies;
    } cases[] = {{"mirror", mirrored, 2}, {"round", round, 5}, {"line", line, 4}, {"line and mirror", both, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData mesh = BuildModelAtDetail(Recipe({c.shape}), 1.0f);
        EXPECT_EQ(mesh.TriangleCount(), single * c.copies);
        EXPECT_EQ(ClosedSurfaceFault(mesh), "") << "mirrored copies stay wound outward";
        // A closed copy turned wholly inside out still has its edges paired, so the winding is
        // also held against the carried normals.
        EXPECT_EQ(MisWoundShare(mesh), 0.0f);
    }
}

// Four copies at quarter turns stand at 0.5 on both sides of x and z, and the radius of 0.1 brings
// each extent to 0.6.
TEST(ModelBuilder, RepeatRoundPlacesCopiesEvenlyAboutTheAxis) {
    ModelShape shape = Ball({0.5f, 0, 0});
    shape.repeat = ShapeRepeat{.count = 4, .round = true, .around = ShapeAxis::Y};
    MeshBounds bounds = BuildModelAtDetail(Recipe({shape}), 1.0f).Bounds();
    EXPECT_NEAR(bounds.max.x, 0.6f, 1e-4f);
    EXPECT_NEAR(bounds.min.x, -0.6f, 1e-4f);
    EXPECT_NEAR(bounds.max.z, 0.6f, 1e-4f);
    EXPECT_NEAR(bounds.min.z, -0.6f, 1e-4f);
}

TEST(ModelBuilder, PoseAppliesZThenXThenY) {
    // A long box along x: turning 90 about z stands it along y, and then 90 about y leaves it along y;
    // in the other order it would lie along z.
    ModelShape stick;
    stick.form = BoxShape{{1.0f, 0.1f, 0.1f}, 0.02f};
    stick.rotation = {0.0f, 90.0f, 90.0f};
    glm::vec3 size = BuildModelAtDetail(Recipe({stick}), 1.0f).Bounds().Size();
    EXPECT_NEAR(size.y, 1.0f, 1e-4f);
    EXPECT_NEAR(size.x, 0.1f, 1e-4f);
}

TEST(ModelBuilder, BudgetPicksTheHighestDetailThatFits) {
    ModelRecipe recipe = Recipe({Ball(), Ball({0.3f, 0, 0})});
    for (int budget : {400, 600, 1200}) {
        SCOPED_TRACE(budget);
        recipe.triangles = budget;
        std::size_t count = BuildModel(recipe).TriangleCount();
        EXPECT_LE(count, static_cast<std::size_t>(budget));
        // Without a lower limit the coarsest mesh would pass. A budget of 400 accepts 240 to 400
        // triangles.
        EXPECT_GE(count, static_cast<std::size_t>(budget) * 6 / 10);
    }
}

TEST(ModelBuilder, GradientRunsAlongTheShapesAxis) {
    ModelShape shape = Ball();
    shape.gradient = ShapeGradient{.along = ShapeAxis::Y, .colors = {Red, Blue}};
    MeshData mesh = BuildModelAtDetail(Recipe({shape}), 1.0f);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Maps the ball's y from -0.1 to 0.1 onto 0 to 1. At y 0, t is 0.5 and the colour is half
        // red, half blue; the first colour belongs to the low end.
        float t = (mesh.positions[i].y + 0.1f) / 0.2f;
        ASSERT_NEAR(mesh.colors[i].x, 1.0f - t, 1e-4f);
        ASSERT_NEAR(mesh.colors[i].z, t, 1e-4f);
    }
}

TEST(ModelBuilder, ScatterCoversOnlyTheFacingSurfaceOfItsTarget) {
    ModelShape ground = Ball();
    ground.name = "ground";
    ground.form = EllipsoidShape{glm::vec3(1.0f)};
    ModelShape seed;
    seed.form = CapsuleShape{{0.02f, 0.06f, 0.02f}};
    seed.scatter = ShapeScatter{.on = "ground", .count = 12, .seed = 7, .within = 45.0f, .colors = {Red, Blue}};
    ModelRecipe recipe = Recipe({ground, seed});

    // The ground alone tells how many vertices come before the seeds, as shapes are written in
    // recipe order.
    MeshData groundOnly = BuildModelAtDetail(Recipe({ground}), 1.0f);
    MeshData mesh = BuildModelAtDetail(recipe, 1.0f);
    std::size_t seedVertices = mesh.VertexCount() - groundOnly.VertexCount();
    ASSERT_GT(seedVertices, 0u);
    for (std::size_t i = groundOnly.VertexCount(); i < mesh.VertexCount(); ++i) {
        // The ground's radius is 0.5, so 45 degrees from the top is a height of about 0.354. The
        // 0.05 leaves room for the seed's own size.
        ASSERT_GT(mesh.positions[i].y, 0.5f * std::cos(glm::radians(45.0f)) - 0.05f)
            << "seeds sit within 45 degrees of the top";
        // A seed takes one of the colours whole, never a blend.
        ASSERT_TRUE(mesh.colors[i] == Red || mesh.colors[i] == Blue);
    }
    EXPECT_EQ(BuildModelAtDetail(recipe, 1.0f).positions, mesh.positions)
        << "a seed places the same sprinkles each time";
    // The recipe holds its own copy of the shape, so the change is made there and not on the local
    // one.
    recipe.shapes[1].scatter->seed = 8;
    EXPECT_NE(BuildModelAtDetail(recipe, 1.0f).positions, mesh.positions);
}

TEST(ModelBuilder, ScatterPlacesTheCountAskedUnlessSpacingForbids) {
    ModelShape ground = Ball();
    ground.name = "ground";
    ModelShape seed;
    seed.form = EllipsoidShape{glm::vec3(0.01f)};
    seed.scatter = ShapeScatter{.on = "ground", .count = 20, .seed = 3};
    std::size_t base = Triangles(Recipe({ground}));
    std::size_t perSeed = 0;
    {
        // A single seed is measured first, to turn totals into numbers of copies.
        ModelShape one = seed;
        one.scatter->count = 1;
        perSeed = Triangles(Recipe({ground, one})) - base;
    }
    // Also guards the division further down.
    ASSERT_GT(perSeed, 0u);
    EXPECT_EQ(Triangles(Recipe({ground, seed})) - base, 20 * perSeed);

    // Copies at least the ball's diameter apart: only a couple fit.
    seed.scatter->spacing = 0.2f;
    // On a sphere 0.2 across only opposite points are 0.2 apart, so a third copy has no place.
    std::size_t spaced = (Triangles(Recipe({ground, seed})) - base) / perSeed;
    EXPECT_GE(spaced, 1u);
    EXPECT_LE(spaced, 2u);
}

TEST(ModelBuilder, BadScatterTargetsAreRefused) {
    ModelShape lost = Ball();
    // No shape in the recipe has this name.
    lost.scatter = ShapeScatter{.on = "nowhere"};
    EXPECT_THROW(BuildModel(Recipe({lost})), std::invalid_argument);

    // Both names exist here, but each shape waits for the other's surface, so neither can be built
    // first.
    ModelShape a = Ball();
    a.name = "a";
    a.scatter = ShapeScatter{.on = "b"};
    ModelShape b = Ball();
    b.name = "b";
    b.scatter = ShapeScatter{.on = "a"};
    EXPECT_THROW(BuildModel(Recipe({a, b})), std::invalid_argument);
}

TEST(ModelBuilder, DeformedShapesKeepNormalsTrueToTheSurface) {
    // A tapered, twisted and bent capsule is still closed, and its normals still agree with its faces.
    ModelShape shape;
    shape.form = CapsuleShape{{0.15f, 0.7f, 0.15f}};
    shape.taper = ShapeTaper{.to = 0.5f};
    shape.twist = ShapeTwist{.angle = 60.0f};
    shape.bend = ShapeBend{.angle = 80.0f};
    MeshData mesh = BuildModelAtDetail(Recipe({shape}), 1.0f);
    EXPECT_EQ(ClosedSurfaceFault(mesh), "");
    EXPECT_EQ(MisWoundShare(mesh), 0.0f);
    // Normals recomputed from the deformed faces give a reference that does not depend on how the
    // deformations carried the originals.
    MeshData smooth = mesh;
    smooth.RecomputeNormals();
    float worst = 1.0f;
    for (std::size_t i = 0; i < mesh.normals.size(); ++i)
        worst = std::min(worst, glm::dot(mesh.normals[i], smooth.normals[i]));
    EXPECT_GT(worst, std::cos(glm::radians(20.0f))) << "carried normals match the ones the deformed faces give";
    // Unbent, the capsule reaches 0.075 to either side in x, so the extra 0.02 can only come from
    // the bend.
    EXPECT_GT(mesh.Bounds().max.x, -mesh.Bounds().min.x + 0.02f) << "the bend curves its ends toward +x";
}

TEST(ModelBuilder, AStraightTubeReachesBothItsEndsWhicheverWayItRuns) {
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
    } cases[] = {
        {{-0.1f, 0, 0}, {0.1f, 0, 0}},
        {{0, 0, 0.1f}, {0, 0, -0.1f}},
        {{0.075f, 0, 0.024f}, {0.006f, 0, 0.0288f}},
        {{0.02f, 0.01f, -0.03f}, {-0.05f, 0.04f, 0.06f}},
    };
    const float radius = 0.013f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y << ", " << c.to.z);
        ModelShape stroke;
        stroke.form = TubeShape{{c.from, c.to}, {radius}, {}, false, true};
        MeshBounds bounds = BuildModelAtDetail(Recipe({stroke}), 1.0f).Bounds();
        // Both ends are expected to be round, reaching one radius further on all axes: the first
        // row spans x from -0.113 to 0.113.
        glm::vec3 expectedMin = glm::min(c.from, c.to) - radius;
        glm::vec3 expectedMax = glm::max(c.from, c.to) + radius;
        for (int k = 0; k < 3; ++k) {
            // A fifth of the radius, 0.0026, allows for flat facets on the round parts, while a
            // tube cut off at its end point would miss by 0.013.
            EXPECT_NEAR(bounds.min[k], expectedMin[k], radius * 0.2f) << "axis " << k;
            EXPECT_NEAR(bounds.max[k], expectedMax[k], radius * 0.2f) << "axis " << k;
        }
    }
}

TEST(ModelBuilder, AnOccludingBoxCarriesTheFlatMiddlesOfItsFacesWhereverItIsCopied) {
    ModelShape wall;
    wall.form = BoxShape{{0.4f, 3.0f, 2.0f}, 0.1f};
    wall.occludes = true;
    wall.position = {2.0f, 1.5f, 0.0f};
    wall.repeat = ShapeRepeat{.count = 2, .round = false, .stepOffset = {0, 0, 3.0f}};
    wall.mirror = ShapeAxis::X;
    MeshData mesh = BuildModelAtDetail(Recipe({wall, Ball()}), 1.0f);

    // Six faces for each box, two boxes by the repeat and twice that by the mirror, 24 in all. The
    // ball adds none.
    ASSERT_EQ(mesh.occluders.size(), 6u * 2u * 2u);
    const glm::vec3 centres[] = {{2, 1.5f, 0}, {-2, 1.5f, 0}, {2, 1.5f, 3}, {-2, 1.5f, 3}};
    for (const MeshOccluder& face : mesh.occluders) {
        glm::vec3 middle = face.corner + (face.edgeA + face.edgeB) * 0.5f;
        // The nearest centre tells which copy a face belongs to. Even a face between two boxes is
        // 1 from its own centre and 2 from the other.
        glm::vec3 centre = *std::min_element(std::begin(centres), std::end(centres), [&](glm::vec3 a, glm::vec3 b) {
            return glm::distance(a, middle) < glm::distance(b, middle);
        });
        // The order of the two edges sets the facing, so it has to hold for the mirrored copies
        // too.
        EXPECT_GT(glm::dot(glm::cross(face.edgeA, face.edgeB), middle - centre), 0.0f) << "faces point outward";
    }
    // Each face lies on the box's surface and stops where its rim starts to round.
    std::vector<std::pair<glm::vec3, glm::vec3>> farFaces;
    for (const MeshOccluder& face : mesh.occluders) {
        glm::vec3 middle = face.corner + (face.edgeA + face.edgeB) * 0.5f;
        // The boxes are 0.4 wide around x 2 and -2, so their outer faces are at 2.2 and the inner
        // ones at 1.8. This picks one face of each box.
        if (std::abs(std::abs(middle.x) - 2.2f) < 1e-4f)
            farFaces.emplace_back(middle, glm::abs(face.edgeA + face.edgeB));
    }
    ASSERT_EQ(farFaces.size(), 4u);
    for (const auto& [middle, span] : farFaces) {
        EXPECT_NEAR(middle.y, 1.5f, 1e-4f);
        EXPECT_TRUE(std::abs(middle.z) < 1e-4f || std::abs(middle.z - 3.0f) < 1e-4f) << middle.z;
        // The rounding of 0.1 is taken off at both rims: 3.0 - 0.2 leaves 2.8 in y, and 2.0 - 0.2
        // leaves 1.8 in z.
        EXPECT_NEAR(span.y, 2.8f, 1e-4f);
        EXPECT_NEAR(span.z, 1.8f, 1e-4f);
    }
    EXPECT_TRUE(BuildModelAtDetail(Recipe({Ball()}), 1.0f).occluders.empty());
}
