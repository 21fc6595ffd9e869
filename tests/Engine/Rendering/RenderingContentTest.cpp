/*
 * Loads models, pictures, materials and templates from fixture folders on disk and checks what the
 * content readers make of them. The good folder serves to compare a loaded asset with one built by
 * hand or with known values; the broken folder holds mistakes, which must come out as a
 * ContentError when the asset is loaded. A test picks its folder first, since loads and prefetches
 * read from the content in use.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineDrawer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelLoader.h"
#include "Engine/Rendering/ModelRecipeJson.h"
#include "Engine/Rendering/PictureLoader.h"
#include "Engine/Rendering/SvgPicture.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/ContentWorld.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

/// A world that reads one of this folder's content fixtures.
class RenderingContentTest : public ContentWorld {
protected:
    // The folder is found from this source file's own path, so the fixtures are read from the
    // source tree and need no copying next to the test program. Call it before the first load.
    void UseContent(const std::string& folder) {
        ReadContentFrom(std::filesystem::path(__FILE__).parent_path() / "fixtures" / folder);
    }
};

TEST_F(RenderingContentTest, AModelIsAMeshAssetBuiltOnceForEachName) {
    UseContent("good");
    Mesh* pebble = Resources::Load<Mesh>("Pebble");
    ASSERT_NE(pebble, nullptr);
    // The short name and the full path must reach the same asset; comparing addresses shows that
    // the second load gives back the first one's mesh.
    EXPECT_EQ(Resources::Load<Mesh>("models/Pebble"), pebble);
    EXPECT_EQ(pebble->Name(), "models/Pebble");
    MeshData built = BuildModel(ParseModelRecipe(Resources::ReadText("models/Pebble"), "Pebble"));
    EXPECT_EQ(pebble->TriangleCount(), built.TriangleCount());
    // Guards the comparison above, which two empty meshes would also pass.
    EXPECT_GT(pebble->TriangleCount(), 100u);
}

TEST_F(RenderingContentTest, ModelsAndPicturesMadeAheadOnWorkersAreTheSame) {
    UseContent("good");
    // These references are built directly, before any prefetch. The loaded data must equal them
    // element for element, so work on other threads may not change even the order of vertices.
    MeshData alone = BuildModel(ParseModelRecipe(Resources::ReadText("models/Pebble"), "Pebble"));
    std::string flagText = Resources::ReadText("pictures/Flag");
    SvgTextureOptions flagOptions = ReadSvgTextureOptions(flagText);
    Image flagAlone = RasterizeSvg(flagText, flagOptions.width, flagOptions.height);
    // Part of the reference, because the loaded texture's pixels are compared with the picture
    // after this step.
    SpreadColourIntoClear(flagAlone);
    PrefetchModels();
    PrefetchPictures();
    Mesh* pebble = Resources::Load<Mesh>("Pebble");
    ASSERT_NE(pebble, nullptr);
    EXPECT_EQ(pebble->Data().positions, alone.positions);
    EXPECT_EQ(pebble->Data().colors, alone.colors);
    EXPECT_EQ(pebble->Data().indices, alone.indices);
    Texture& flag = *Resources::Load<Texture>("Flag");
    EXPECT_EQ(flag.Pixels().pixels, flagAlone.pixels);
    EXPECT_EQ(flag.Width(), flagAlone.width);
}

TEST_F(RenderingContentTest, ModelsAndPicturesMadeAheadStillNameTheMistakesOfTheirFiles) {
    UseContent("broken");
    // Broken files must not throw here: nothing would catch it, and the test would fail. The
    // mistake has to wait for the Load of the asset it belongs to.
    PrefetchModels();
    PrefetchPictures();
    const struct {
        std::function<void()> load;
        std::string file, reason;
    } rows[] = {
        {[] { Resources::Load<Mesh>("Lumpy"); }, "models/Lumpy.model.json", "blob"},
        {[] { Resources::Load<Texture>("Torn"); }, "pictures/Torn.svg", ""},
    };
    for (const auto& row : rows) {
        try {
            row.load();
            ADD_FAILURE() << "loaded " << row.file;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.file));
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.reason));
        }
    }
}

TEST_F(RenderingContentTest, APictureIsATextureDrawnAtItsDocumentsSize) {
    UseContent("good");
    Texture& flag = *Resources::Load<Texture>("Flag");
    EXPECT_EQ(Resources::Load<Texture>("pictures/Flag"), &flag);
    ASSERT_EQ(flag.Width(), 8);
    ASSERT_EQ(flag.Height(), 4);
    EXPECT_EQ(flag.Pixels().Pixel(1, 1), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(flag.Pixels().Pixel(6, 2), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(RenderingContentTest, AMaterialFileGivesWhatDiffersAndItsShaderTheRest) {
    UseContent("good");
    Material& glass = *Resources::Load<Material>("Glass");
    EXPECT_EQ(glass.Shader(), "Toy Transparent");
    EXPECT_EQ(glass.MainColor(), Color::FromHex("#9FE3C8CC"));
    EXPECT_FLOAT_EQ(glass.GetFloat("gloss"), 0.9f);
    // The fallback of -1 is there to tell a missing value from the shader's default, so reading
    // 0.6 proves that the default is consulted.
    EXPECT_FLOAT_EQ(glass.GetFloat("glossStrength", -1.0f), 0.6f) << "the shader's own value";
    EXPECT_EQ(glass.GetColor("emission", Color::White), Color::Clear);
    EXPECT_TRUE(glass.IsTransparent()) << "the shader's queue";
    EXPECT_EQ(glass.Blend(), BlendMode::Alpha) << "the shader's blending";
    EXPECT_EQ(glass.Cull(), CullMode::Off) << "the file's own";

    Material& plain = *Resources::Load<Material>("Plain");
    EXPECT_TRUE(plain.LooksLike(Material("Toy"))) << "an empty file is the Toy shader as it comes";
}

TEST_F(RenderingContentTest, TemplatesSetTheFieldsOfDrawersCamerasAndLights) {
    UseContent("good");
    SceneObject& pebble = Resources::Instantiate("Pebble");
    MeshDrawer& drawer = *pebble.GetComponent<MeshDrawer>();
    // Comparing addresses shows that the template refers to the shared asset and does not make its
    // own.
    EXPECT_EQ(drawer.GetMesh().Get(), Resources::Load<Mesh>("Pebble"));
    ASSERT_EQ(drawer.SharedMaterials().size(), 1u);
    EXPECT_EQ(drawer.SharedMaterial().Get(), Resources::Load<Material>("Glass"));
    EXPECT_FALSE(drawer.CastsShadows());

    Camera& lens = *pebble.Find("Lens")->GetComponent<Camera>();
    EXPECT_EQ(lens.GetProjection(), Projection::Matrix);
    // Indexing a glm matrix gives a column, while the file lists rows. The -0.5 sits in row 2,
    // column 3, so it must turn up as the third number of column 3; taken over without
    // transposing, it would be in column 2.
    EXPECT_EQ(lens.ProjectionMatrix()[3], Vector4(0, 0, -0.5f, 0)) << "written row by row";
    EXPECT_EQ(lens.ProjectionMatrix()[2], Vector4(0, 0, 1, 1));
    EXPECT_EQ(lens.Background(), Color::FromHex("#7CC8F5"));
    // 33 is 32 + 1, so bits 0 and 5 are set.
    EXPECT_EQ(lens.LayerMask(), 33u);
    EXPECT_EQ(lens.Order(), 2.0f);

    Light& sun = *pebble.Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(sun.GetColor(), Color::FromHex("#FFF4E0"));
    EXPECT_FLOAT_EQ(sun.Intensity(), 0.9f);

    LineDrawer& path = *pebble.Find("Path")->GetComponent<LineDrawer>();
    EXPECT_EQ(path.Points(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(path.StartColor(), Color::FromHex("#FFD24A"));
    EXPECT_EQ(path.EndColor(), Color::FromHex("#FF7A6B"));
    EXPECT_FLOAT_EQ(path.StartWidth(), 0.2f);
    EXPECT_EQ(path.SharedMaterial().Get(), Resources::Load<Material>("Plain"));
}

TEST_F(RenderingContentTest, MistakesInModelsAndMaterialsNameTheFileThePlaceAndTheReason) {
    UseContent("broken");
    struct Row {
        std::function<void()> load;
        std::vector<std::string> parts;
    };
    const Row rows[] = {
        {[] { Resources::Load<Mesh>("Lumpy"); }, {"models/Lumpy.model.json", "shapes[0]", "blob"}},
        {[] { Resources::Load<Material>("Shiny"); }, {"materials/Shiny.asset.json", "no shader named 'Shiny'", "Toy"}},
        {[] { Resources::Load<Texture>("Torn"); }, {"pictures/Torn.svg"}},
    };
    // Nothing is prefetched here, so the errors come from the direct load path. Each listed part
    // must occur somewhere in the message, in any order.
    for (const Row& row : rows) {
        try {
            row.load();
            ADD_FAILURE() << "loaded " << row.parts.front();
        } catch (const ContentError& error) {
            for (const std::string& part : row.parts)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
        }
    }
}

} // namespace
