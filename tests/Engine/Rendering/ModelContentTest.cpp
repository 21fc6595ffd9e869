/*
 * Reads model recipes from the folder that QUILLORY_CONTENT names and holds the built meshes to
 * limits on triangles, closure, size and resting place. The plain tests open the JSON files
 * themselves and pass the text through ParseModelRecipe to BuildModel, so a failure points at a
 * recipe and not at resource loading. The fixture test goes the other way and asks Resources for
 * its verdict and for one finished mesh.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"
#include "MeshTestSupport.h"
#include "Support/TestWorld.h"

namespace fs = std::filesystem;

TEST(ModelContent, EveryRecipeBuildsClosedWithinItsBudget) {
    const char* content = std::getenv("QUILLORY_CONTENT");
    // getenv returns null for an unset variable, and a path can't be built from null, so the test
    // has to stop here.
    ASSERT_TRUE(content) << "QUILLORY_CONTENT names the content folder";
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(content) / "models")) {
        // extension() gives just the last suffix, so a name such as Apple.model.json passes as
        // .json.
        if (entry.path().extension() != ".json")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++seen;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        ModelRecipe recipe = ParseModelRecipe(text.str(), entry.path().filename().string());
        MeshData mesh = BuildModel(recipe);
        ASSERT_TRUE(mesh.IsConsistent());
        EXPECT_LE(mesh.TriangleCount(), static_cast<std::size_t>(recipe.triangles));
        // The lower bound catches a recipe that claims far more than it uses: a budget of 400
        // accepts 200 to 400 triangles.
        EXPECT_GE(mesh.TriangleCount(), static_cast<std::size_t>(recipe.triangles) / 2);
        EXPECT_EQ(ClosedSurfaceFault(mesh), "");
        EXPECT_EQ(MisWoundShare(mesh), 0.0f);
        // Only goods share one size: the shop's furniture and the customers' parts are built at their own scale.
        if (entry.path().parent_path().filename() != "goods")
            continue;
        glm::vec3 size = mesh.Bounds().Size();
        // Just the longest side counts, so a thin good of 0.1 by 0.5 by 0.1 measures 0.5 and
        // passes.
        float across = std::max({size.x, size.y, size.z});
        EXPECT_GE(across, 0.3f) << "goods are 0.3 to 0.9 across at scale 1";
        EXPECT_LE(across, 0.9f);
    }
    // Without a minimum count an empty folder would pass, since the loop body would never run.
    EXPECT_GE(seen, 6);
}

class GameContentTest : public TestWorld {};

TEST_F(GameContentTest, EveryModelMaterialTemplateAndSceneLoadsWithoutAMistake) {
    EXPECT_EQ(Resources::CheckAll(), std::vector<std::string>{});
    Mesh* apple = Resources::Load<Mesh>("models/goods/Apple");
    // The next line dereferences the pointer, so a failed load must end the test here.
    ASSERT_NE(apple, nullptr);
    EXPECT_LE(apple->TriangleCount(), 600u);
}

TEST(ModelContent, GoodsRestOnTheTableAboutTheirOrigin) {
    const char* content = std::getenv("QUILLORY_CONTENT");
    ASSERT_TRUE(content) << "QUILLORY_CONTENT names the content folder";
    int seen = 0;
    // There is no extension filter and no descent here: whatever lies directly in the goods folder
    // is parsed as a recipe.
    for (const auto& entry : fs::directory_iterator(fs::path(content) / "models" / "goods")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++seen;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The bounds are kept by value because the mesh they come from is a temporary that is gone
        // after this statement.
        MeshBounds bounds = BuildModel(ParseModelRecipe(text.str(), entry.path().filename().string())).Bounds();
        glm::vec3 size = bounds.Size();
        glm::vec3 centre = bounds.Center();
        EXPECT_NEAR(bounds.min.y, 0.0f, 0.01f) << "a good neither sinks into the table nor floats above it";
        // The slack grows with the good: one 0.5 wide may have its middle up to 0.1 from the
        // origin.
        EXPECT_LE(std::abs(centre.x), 0.2f * size.x) << "the origin lies under the middle of the good";
        EXPECT_LE(std::abs(centre.z), 0.2f * size.z);
    }
    EXPECT_GE(seen, 50);
}

TEST(ModelContent, GoodsPouredByTheDozenStayLightEnoughForAHeap) {
    // Thirty of one of these fill a table or a tray at once; the candy once took a lone good's 600 and a heap of
    // them 18,000 of a frame's 60,000.
    const char* content = std::getenv("QUILLORY_CONTENT");
    ASSERT_TRUE(content) << "QUILLORY_CONTENT names the content folder";
    // Thirty goods at 400 triangles come to 12,000, a fifth of the frame's 60,000.
    const std::size_t heapBudget = 400;
    for (const char* name :
         {"Candy", "ChocolateBar", "GummyBear",   "CandyCane",     "Lollipop", "Cucumber",      "SpoiledCucumber",
          "Lemon", "Pear",         "SpoiledPear", "Strawberry",    "Cherry",   "Banana",        "Orange",
          "Apple", "SpoiledApple", "Tomato",      "SpoiledTomato", "Carrot",   "SpoiledBanana", "Potato"}) {
        SCOPED_TRACE(name);
        fs::path path = fs::path(content) / "models" / "goods" / (std::string(name) + ".model.json");
        std::ifstream file(path);
        // A name in the list without a file fails here with its path, before empty text reaches
        // the parser.
        ASSERT_TRUE(file) << path;
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_LE(BuildModel(ParseModelRecipe(text.str(), path.filename().string())).TriangleCount(), heapBudget);
    }
}
