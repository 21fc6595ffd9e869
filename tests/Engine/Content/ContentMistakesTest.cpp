/*
 * Loads deliberately faulty content and checks that each mistake is reported with its file and
 * reason. One table drives two routes: loading each resource by name, which throws a ContentError,
 * and CheckAll, which returns the problems of the whole folder as a list. A broken scene is tested
 * apart, since it is loaded through the world and must leave nothing behind in it.
 */
#include "ContentProbes.h"

#include <functional>

namespace {

class ContentMistakesTest : public ContentTest {
protected:
    // Selects the content folder before the test body asks for any resource.
    void SetUp() override { UseContent("broken"); }
};

// The name is what the test asks for; the file is where the problem must be reported, which can be
// a different one.
struct Mistake {
    const char* name;
    bool isAsset;
    const char* file;
    const char* reason;
};

// Each entry needs a matching fixture in the broken folder. Odd spellings such as _wieght and Lidd
// are part of the expected messages and must stay as they are. Chicken is reported in Egg.json,
// because that is where the reference back to Chicken closes the cycle.
const Mistake mistakes[] = {
    {"UnknownComponent", false, "templates/UnknownComponent.json", "UnknownComponent: unknown component \"Teapot\""},
    {"UnknownField", false, "templates/UnknownField.json", "ProbeLabel: unknown field \"_wieght\""},
    {"WrongType", false, "templates/WrongType.json", "ProbeLabel: _weight: expected a number, found a text"},
    {"WrongEnum", false, "templates/WrongEnum.json", "_kind: \"Spotted\" is not a name of"},
    {"DanglingPath", false, "templates/DanglingPath.json",
     "_target: dangling reference \"./Lidd\": DanglingPath has no child \"Lidd\""},
    {"DanglingName", false, "templates/DanglingName.json",
     "_template: dangling reference \"Pineapple\": no template has this name"},
    {"EscapesFile", false, "templates/EscapesFile.json", "it leads above the top of its file"},
    {"Chicken", false, "templates/cycle/Egg.json",
     "a cycle of bases or nested templates: templates/cycle/Chicken.json -> templates/cycle/Egg.json -> "
     "templates/cycle/Chicken.json"},
    {"SelfNest", false, "templates/SelfNest.json",
     "SelfNest/Inner: a cycle of bases or nested templates: templates/SelfNest.json -> templates/SelfNest.json"},
    {"UsesTwin", false, "templates/UsesTwin.json",
     "the name \"Twin\" is ambiguous: it names templates/left/Twin.json and templates/right/Twin.json"},
    {"BadJson", false, "templates/BadJson.json", "parse error at line 3"},
    {"Bad", true, "settings/Bad.asset.json", "ProbeSettings: _startMoney: expected a whole number, found a text"},
    {"Unknown", true, "settings/Unknown.asset.json", "unknown asset type \"Teacup\""},
};

// File and reason must occur in the same problem. The colon after the file ties the match to the
// complete path at the start of the message.
bool Mentions(const std::vector<std::string>& problems, const Mistake& mistake) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
        return problem.starts_with(std::string(mistake.file) + ": ") &&
               problem.find(mistake.reason) != std::string::npos;
    });
}

TEST_F(ContentMistakesTest, EachMistakeNamesItsFileAndReason) {
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.name);
        try {
            if (mistake.isAsset)
                Resources::Load<ProbeSettings>(mistake.name);
            else
                Resources::Template(mistake.name);
            // Records the failure without leaving the loop, so the remaining mistakes are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            EXPECT_TRUE(Mentions(error.Problems(), mistake)) << error.what();
        }
    }
}

TEST_F(ContentMistakesTest, CheckAllGathersEveryMistakeOnce) {
    std::vector<std::string> problems = Resources::CheckAll();
    for (const Mistake& mistake : mistakes)
        EXPECT_TRUE(Mentions(problems, mistake)) << mistake.name;
    // Not in the table, because the other test loads its entries only as templates or assets.
    EXPECT_TRUE(Mentions(problems, {"Broken", false, "scenes/Broken.json", "Table: unknown component \"Teapot\""}));
    // Sorting puts equal messages side by side, where adjacent_find detects them. A problem
    // reached by two routes, such as a cycle entered from either end, must still be listed once.
    std::vector<std::string> sorted = problems;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_TRUE(world.Templates().empty() || std::none_of(world.Templates().begin(), world.Templates().end(),
                                                          [](auto& root) { return root->Name() == "Fine"; }))
        << "a checked scene leaves nothing behind";
}

TEST_F(ContentMistakesTest, BrokenSceneLoadsNothing) {
    // The builder lets the world make scenes from content, so it has to be in place before
    // LoadScene.
    Resources::InstallSceneBuilder(world);
    // Counted just before the load, so that any object left over from the failed scene shows up in
    // the comparison below.
    size_t objects = world.ObjectCount();
    try {
        world.LoadScene("Broken");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& error) {
        EXPECT_TRUE(Mentions(error.Problems(), {"Broken", false, "scenes/Broken.json", "unknown component \"Teapot\""}))
            << error.what();
    }
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(world.FindScene("Broken"), nullptr);
}

} // namespace
