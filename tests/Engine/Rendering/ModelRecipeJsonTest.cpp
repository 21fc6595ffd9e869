/*
 * Pins down how recipe text becomes a ModelRecipe and how a mistake in it is reported. The first
 * test parses one recipe that mixes long and short spellings and compares the resulting fields.
 * The second feeds a table of faulty texts to the same function and checks the source, place and
 * reason carried by the RecipeError it throws. The places and reason fragments are compared as
 * text, so rewording a message in the parser can fail a row here.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/ModelRecipeJson.h"

TEST(ModelRecipeJson, ReadsAHandWrittenRecipe) {
    // The three shapes cover different ground: plain placement and colour, then a tube with a
    // gradient, then one shape that stacks scatter, mirror, repeat, bend and taper.
    ModelRecipe recipe = ParseModelRecipe(R"({
        // Comments are allowed anywhere.
        "triangles": 400,
        "shapes": [
            {"name": "body", "ellipsoid": {"size": 0.5}, "at": [0, 0.2, 0], "color": "#FF7A6B"},
            {"tube": {"points": [[0, 0, 0], [0, 0.1, 0.02]], "radius": [0.02, 0.01], "ends": "flat"},
             "rotate": [0, 0, 10], "scale": 2, "gradient": {"along": "y", "colors": ["#5B3A29", [1, 1, 1]]}},
            {"capsule": {"size": [0.02, 0.06, 0.02]}, "scatter": {"on": "body", "count": 5, "seed": 9, "scale": [0.8, 1.2]},
             "mirror": "x", "repeat": {"count": 3, "around": "y", "step": 20}, "bend": 30, "taper": 0.5}
        ]
    })",
                                          "apple.json");
    // The references below index into this list, so a wrong count must stop the test.
    ASSERT_EQ(recipe.shapes.size(), 3u);
    EXPECT_EQ(recipe.triangles, 400);
    const ModelShape& body = recipe.shapes[0];
    EXPECT_EQ(body.name, "body");
    // A single number for size fills all three axes, here 0.5 in x, y and z.
    EXPECT_EQ(std::get<EllipsoidShape>(body.form).size, glm::vec3(0.5f));
    EXPECT_EQ(body.position, glm::vec3(0, 0.2f, 0));
    EXPECT_NEAR(body.color.x, 1.0f, 1e-6f);
    // A hex pair is divided by 255 with no gamma conversion: 7A is 122, which gives about 0.478.
    EXPECT_NEAR(body.color.y, 0x7A / 255.0f, 1e-6f);
    EXPECT_NEAR(body.color.z, 0x6B / 255.0f, 1e-6f);

    const ModelShape& stem = recipe.shapes[1];
    // std::get throws when the variant holds another form, so a tube read as something else also
    // fails the test.
    const auto& tube = std::get<TubeShape>(stem.form);
    // Radii are matched to points by position, two for two here; the table below has three radii
    // for two points refused.
    EXPECT_EQ(tube.radii, (std::vector<float>{0.02f, 0.01f}));
    EXPECT_FALSE(tube.roundEnds);
    EXPECT_EQ(stem.scale, glm::vec3(2.0f));
    ASSERT_TRUE(stem.gradient);
    // A colour given as three numbers gets an alpha of 1, so [1, 1, 1] equals a vec4 of ones.
    EXPECT_EQ(stem.gradient->colors[1], glm::vec4(1.0f));

    const ModelShape& seeds = recipe.shapes[2];
    // These fields are optional and are dereferenced below, so all four must be present first.
    ASSERT_TRUE(seeds.scatter && seeds.repeat && seeds.bend && seeds.taper);
    EXPECT_EQ(seeds.scatter->on, "body");
    EXPECT_EQ(seeds.scatter->scale, glm::vec2(0.8f, 1.2f));
    EXPECT_EQ(seeds.mirror, ShapeAxis::X);
    // With "around" in the recipe the repeat turns about an axis, and the plain "step" of 20 lands
    // in stepAngle.
    EXPECT_TRUE(seeds.repeat->round);
    EXPECT_EQ(seeds.repeat->stepAngle, 20.0f);
    // A bare number is the short form of an object: bend 30 sets its angle, and taper 0.5 below
    // sets its end value.
    EXPECT_EQ(seeds.bend->angle, 30.0f);
    EXPECT_EQ(seeds.taper->to, 0.5f);
}

TEST(ModelRecipeJson, MistakesNameTheirPlaceAndReason) {
    struct Case {
        const char* text;
        const char* place;
        const char* reason; // a part of it
    } cases[] = {
        {R"({"shapes": [{"elipsoid": {"size": 1}}]})", "shapes[0].elipsoid", "unknown shape 'elipsoid'"},
        {R"({"shapes": [{"box": {}, "colour": "#fff"}]})", "shapes[0].colour", "unknown field 'colour'"},
        {R"({"shapes": [{"box": {"sise": 1}}]})", "shapes[0].box.sise", "unknown field 'sise'"},
        {R"({"shapes": [{"box": {"size": "big"}}]})", "shapes[0].box.size", "got the text \"big\""},
        {R"({"shapes": [{"box": {}, "at": [0, 1]}]})", "shapes[0].at", "expected a list of 3 numbers"},
        {R"({"shapes": [{"box": {}, "at": [0, "1", 0]}]})", "shapes[0].at[1]", "expected a number"},
        {R"({"shapes": [{"name": "lid", "box": {"round": -1}}]})", "shapes[0] \"lid\".box.round", "must be 0 or more"},
        {R"({"shapes": [{"box": {}, "color": "red"}]})", "shapes[0].color", "expected a colour such as"},
        {R"({"shapes": [{"box": {}, "mirror": "w"}]})", "shapes[0].mirror", "expected an axis"},
        {R"({"shapes": [{"box": {}, "ellipsoid": {}}]})", "shapes[0].ellipsoid", "already a box"},
        {R"({"shapes": [{"at": [0, 0, 0]}]})", "shapes[0]", "needs a shape"},
        {R"({"shapes": [{"tube": {"points": [[0, 0, 0], [1, 0, 0]], "radius": [1, 2, 3]}}]})", "shapes[0].tube.radius",
         "3 radii for 2 points"},
        {R"({"shapes": [{"lathe": {"profile": [[0, 0], [-1, 1]]}}]})", "shapes[0].lathe.profile[1]", "0 or more"},
        {R"({"shapes": [{"box": {}, "repeat": {"count": 2.5}}]})", "shapes[0].repeat.count", "whole number"},
        {R"({"shapes": [{"box": {}, "repeat": {"count": 50000}}]})", "shapes[0].repeat.count",
         "must be from 1 to 1000"},
        {R"({"shapes": [{"box": {}, "scatter": {"on": "cake"}}]})", "shapes[0].scatter.on",
         "no shape is named \"cake\""},
        {R"({"shapes": [{"name": "a", "box": {}, "scatter": {"on": "b"}}, {"name": "b", "box": {}, "scatter": {"on": "a"}}]})",
         "shapes[0].scatter.on", "leads back"},
        {R"({"shapes": [{"name": "a", "box": {}}, {"name": "a", "box": {}}]})", "shapes[1].name",
         "already named \"a\""},
        {R"({"shapes": [{"ellipsoid": {}, "occludes": true}]})", "shapes[0].occludes", "only a box"},
        {R"({"shapes": [{"box": {}, "taper": {"to": 0.5}, "occludes": true}]})", "shapes[0].occludes", "only a box"},
        {R"({"shapes": []})", "shapes", "expected a list of shapes"},
        {R"({"shape": []})", "shape", "unknown field 'shape'"},
        {R"([1, 2])", "", "expected an object"},
        {"{\"shapes\": [\n  {\"box\": {},}\n]}", "line 2, column 14", "broken JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ParseModelRecipe(c.text, "bad.json");
            // This records a failure without throwing or returning, so the remaining rows still
            // run.
            ADD_FAILURE() << "no error";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Source(), "bad.json");
            EXPECT_EQ(error.Place(), c.place);
            // The reason is matched by a fragment, and the whole text is printed when the fragment
            // is absent.
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.Reason();
            EXPECT_NE(std::string(error.what()).find("bad.json: "), std::string::npos);
        }
    }
}
