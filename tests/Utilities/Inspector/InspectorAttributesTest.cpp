/*
 * Constructs inspector attributes and reads back what they hold. Dropdown choices come either from
 * a literal list or from a static function that was registered under its type and name. The file
 * path attribute derives a resource name from its path, and the remaining tests check that
 * constructor arguments reach the right property.
 */
#include "Utilities/Inspector/ArrayElementsAttribute.h"
#include "Utilities/Inspector/ArrayOddsAttribute.h"
#include "Utilities/Inspector/AvailableIfAttribute.h"
#include "Utilities/Inspector/DropdownListAttribute.h"
#include "Utilities/Inspector/EnumArrayAttribute.h"
#include "Utilities/Inspector/EnumArrayOddsAttribute.h"
#include "Utilities/Inspector/FilePathAttribute.h"
#include "Utilities/Inspector/InfoBoxAttribute.h"
#include "Utilities/Inspector/InfoBoxType.h"
#include "Utilities/Inspector/LayerAttribute.h"
#include "Utilities/Inspector/PostfixAttribute.h"
#include "Utilities/Inspector/ReadOnlyAttribute.h"
#include "Utilities/Inspector/SerializeReferenceInterfaceAttribute.h"
#include "Utilities/Inspector/SerializedListAttribute.h"

#include "Support/StrictLogTest.h"

using namespace Quib::Inspector;

namespace {

struct Skins {
    static std::vector<std::string> Names() { return {"red", "blue"}; }
};
// The lookup works by type and by name as text, which C++ cannot resolve by itself, so the
// function has to be registered before an attribute can find it.
REGISTER_DROPDOWN_SOURCE(Skins, Names);

class InspectorAttributesTest : public StrictLogTest {};

} // namespace

TEST_F(InspectorAttributesTest, DropdownTakesItsChoicesFromARegisteredSource) {
    EXPECT_EQ(DropdownListAttribute(typeid(Skins), "Names").Strings(), (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(DropdownListAttribute({"a", "b"}).Strings(), (std::vector<std::string>{"a", "b"}));

    // The expectation has to stand before the constructor that logs the message. A failed lookup
    // leaves an empty list and does not throw.
    log.Expect("Dropdown List: Can't find method Colours in");
    EXPECT_TRUE(DropdownListAttribute(typeid(Skins), "Colours").Strings().empty());
}

TEST_F(InspectorAttributesTest, FilePathGivesTheNameUnderResourcesWithoutTheExtension) {
    struct Case {
        const char* path;
        std::optional<std::string> resource;
    };
    // The name starts after the Resources folder and loses its extension. Without such a folder
    // there is no name, nor for "Resources/x", which has no extension; a file name that merely
    // contains the word does not count as the folder.
    for (const Case& c : {Case{"Data/Resources/Lists/Names.asset", "Lists/Names"},
                          Case{"Resources/Names.asset", "Names"}, Case{"Data/Lists/Names.asset", std::nullopt},
                          Case{"Resources/x", std::nullopt}, Case{"MyResources.asset", std::nullopt}}) {
        const FilePathAttribute attribute(c.path);
        EXPECT_EQ(attribute.Path(), std::string("Assets/") + c.path);
        EXPECT_EQ(attribute.ResourcePath(), c.resource) << c.path;
    }
}

TEST_F(InspectorAttributesTest, OddsOverAnEnumerationKeepBothTheEnumerationAndTheTotal) {
    const EnumArrayOddsAttribute odds(typeid(InfoBoxType), "TotalMiniGamesOdds");
    EXPECT_EQ(odds.EnumType(), typeid(InfoBoxType));
    EXPECT_EQ(odds.TotalWeightProperty(), "TotalMiniGamesOdds");
    EXPECT_EQ(InfoBoxAttribute("note").Type(), InfoBoxType::Info);
}

TEST_F(InspectorAttributesTest, AvailabilityByNameIsNotMistakenForAFixedSwitch) {
    // A string literal converts to bool by a built-in conversion, which the language prefers over
    // building a string. The property name therefore shows that the overload taking a name was
    // chosen.
    const AvailableIfAttribute byName("_isInsectsEnabled", true);
    EXPECT_EQ(byName.PropertyName(), "_isInsectsEnabled");
    EXPECT_TRUE(byName.Invert());
    // After a bool, the second argument means hide and not invert.
    const AvailableIfAttribute fixed(false, true);
    EXPECT_FALSE(fixed.IsAvailable());
    EXPECT_TRUE(fixed.Hide());
    EXPECT_TRUE(fixed.PropertyName().empty());
}
