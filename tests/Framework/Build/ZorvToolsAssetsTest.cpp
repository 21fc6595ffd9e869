/*
 * This test loads the shipped assets and checks the back-button action and the two gradient
 * pictures by sampling their pixels.
 */
#include "Framework/Build/ZorvToolsAssets.h"

#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using ZorvTools::ZorvToolsAssets;

class ZorvToolsAssetsTest : public TestWorld {};

TEST_F(ZorvToolsAssetsTest, TheShippedAssetsGiveTheBackButtonAndTheTwoGradients) {
    const ZorvToolsAssets* assets = ZorvToolsAssets::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(ZorvToolsAssets::Instance(), assets) << "loaded once";
    ASSERT_NE(assets->InputActionsAsset(), nullptr);
    EXPECT_EQ(assets->InputActionsAsset()->Name(), "UI");
    ASSERT_NE(assets->BackButtonAction(), nullptr);
    // The action must be the very one inside the asset, not a copy of it.
    EXPECT_EQ(assets->BackButtonAction(), assets->InputActionsAsset()->Find("Cancel"));

    struct Case {
        Ref<Texture> picture;
        bool brightMiddle;
    };
    for (const Case& row :
         {Case{assets->RadialGradientSprite(), true}, Case{assets->RadialGradientInvertedSprite(), false}}) {
        SCOPED_TRACE(row.brightMiddle ? "glow" : "inverted");
        // Stops the test here, since the picture is used on the next line.
        ASSERT_TRUE(row.picture);
        const Image& pixels = row.picture->Pixels();
        const int middle = pixels.Pixel(pixels.width / 2, pixels.height / 2).w;
        // Sampled in the middle column, one row in from the border. The limits leave room for
        // small differences in the stored picture.
        const int edge = pixels.Pixel(pixels.width / 2, 1).w;
        if (row.brightMiddle) {
            EXPECT_GT(middle, 240);
            EXPECT_LT(edge, 20);
        } else {
            EXPECT_LT(middle, 20);
            EXPECT_GT(edge, 200);
        }
    }
}

} // namespace
