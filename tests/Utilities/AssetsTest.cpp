/*
 * Checks assets looked up by type or by name: string lists that declare their own file path, a
 * colour palette, and templates that are copied into the scene. Three list types cover a file that
 * exists, a path with no file behind it and a type with no path at all. Both the found and the
 * failing lookups are tried.
 */
#include "Utilities/Components/ColorScheme.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"
#include "Utilities/SerializedListAsset.h"
#include "Utilities/UtilitiesContent.h"

#include <gmock/gmock.h>

namespace {

class FruitNames : public Quib::SerializedListAsset {
public:
    // The resource path is derived from this one: the part up to "Resources/" and the extension
    // are dropped, which leaves "lists/FruitNames".
    static inline const Quib::Inspector::FilePathAttribute FilePath{"Data/Resources/lists/FruitNames.asset"};
};
REGISTER_ASSET(FruitNames, Quib::SerializedListAsset);

class MissingNames : public Quib::SerializedListAsset {
public:
    static inline const Quib::Inspector::FilePathAttribute FilePath{"Data/Resources/lists/Missing.asset"};
};
REGISTER_ASSET(MissingNames, Quib::SerializedListAsset);

// Declares no FilePath, so there is nothing to derive a resource path from and the lookup gives an
// empty result.
class UnplacedNames : public Quib::SerializedListAsset {};
REGISTER_ASSET(UnplacedNames, Quib::SerializedListAsset);

class AssetsTest : public UtilitiesContentTest {};

} // namespace

using Quib::SerializedListAsset;

TEST_F(AssetsTest, ListAssetsAreFoundThroughTheirFilePath) {
    EXPECT_EQ(SerializedListAsset::GetResourcePath<FruitNames>(), "lists/FruitNames");
    ASSERT_NE(SerializedListAsset::GetInstance<FruitNames>(), nullptr);
    EXPECT_THAT(*SerializedListAsset::FetchList<FruitNames>(), testing::ElementsAre("apple", "pear", "quince"));
    EXPECT_EQ(SerializedListAsset::Count<FruitNames>(), 3);
}

TEST_F(AssetsTest, AMissingListIsReportedAndCountsMinusOne) {
    log.Expect("not found! Place it in Resources folder for runtime usage!");
    EXPECT_EQ(SerializedListAsset::Count<MissingNames>(), -1);
    EXPECT_FALSE(SerializedListAsset::FetchList<MissingNames>());
    EXPECT_FALSE(SerializedListAsset::GetResourcePath<UnplacedNames>());
    EXPECT_EQ(SerializedListAsset::GetInstance<UnplacedNames>(), nullptr);
    // The four failing calls above log three such errors in all, so a change in which of them
    // report shows up here.
    EXPECT_EQ(log.Count(LogLevel::Error, "not found!"), 3);
}

TEST_F(AssetsTest, AColourSchemeGivesWhiteOutsideItsColours) {
    ColorScheme& scheme = *Resources::Load<ColorScheme>("Palette");
    EXPECT_EQ(scheme.Length(), 2);
    EXPECT_EQ(scheme[0], Color::Red);
    EXPECT_EQ(scheme[-1], Color::White);
    EXPECT_EQ(scheme[2], Color::White);
    scheme.SetColor(1, Color::Blue);
    // Index 2 is just past the end. The write is ignored and does not lengthen the scheme, as the
    // length of 2 below shows.
    scheme.SetColor(2, Color::Black);
    EXPECT_EQ(scheme[1], Color::Blue);
    EXPECT_EQ(scheme.Length(), 2);
    EXPECT_EQ(ColorScheme()[0], Color::White) << "a new scheme holds one white";
}

TEST_F(AssetsTest, InstantiateGivesTheCopysComponentUnderTheParent) {
    SceneObject& shelf = SceneObject::Create("shelf");
    Transform& copy = Quib::Extensions::Instantiate<Transform>("SpawnArea", &shelf.GetTransform());
    EXPECT_EQ(copy.Parent(), &shelf.GetTransform());
    EXPECT_FALSE(copy.Owner().IsTemplate());
    // A name without a resource throws, unlike the list lookups, which log and return an empty
    // result.
    EXPECT_THROW(Quib::Extensions::Instantiate<Transform>("Nowhere"), ContentError);
}
