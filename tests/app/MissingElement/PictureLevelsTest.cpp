#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "MiniGames/MissingElement/MissingElementScene.h"
#include "MiniGames/MissingElement/PictureLevels.h"
#include <unistd.h>

using namespace app;

namespace {

ShapeTemplate Plain(ShapeType type) { return {type, nullptr}; }

std::string Level(const std::string& shapes, const std::string& slots, int missing, int visible = 2) {
    return R"({"MissingCount": )" + std::to_string(missing) + R"(, "VisibleCount": )" + std::to_string(visible) +
           R"(, "Shapes": [)" + shapes + R"(], "Slots": [)" + slots + "]}";
}

}  // namespace

// The shipped data carries every picture at every difficulty.
TEST(PictureLevels, TheShippedDataHoldsItsRules) {
    PictureLevels levels = MissingElementScene::LoadLevels();
    EXPECT_EQ(levels.Problem(MissingElementScene::PanelPlaces), "");
    EXPECT_EQ(levels.GetLevels(PictureType::Animals).size(), 3u);
}

// Data that would leave a shape with no outline, two outlines of a type, or a picture that can never be
// completed is named before a game starts.
TEST(PictureLevels, BrokenLevelsAreNamed) {
    const std::string a = R"({"type": "Star", "x": 0, "y": 0})", b = R"({"type": "Cloud", "x": 2, "y": 0})";
    struct Case {
        const char* what;
        std::string level;
        const char* problem;
    };
    const Case cases[] = {
        {"a shape without its outline", Level(R"("Star", "Apple")", a + "," + b, 2), "no outline for Apple"},
        {"two outlines of one type", Level(R"("Star", "Cloud")", a + "," + a, 2), "two Star outlines"},
        {"shapes short of the count", Level(R"("Star")", a + "," + b, 2), "1 shapes for 2 to fill"},
        {"more shapes shown than places", Level(R"("Star", "Cloud")", a + "," + b, 2, 9), "shows 9 shapes"},
    };
    // The test runs in the build folder, which is where its file may go.
    const auto file = std::filesystem::current_path() / ("picture-levels-" + std::to_string(::getpid()) + ".json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string good = Level(R"("Star", "Cloud")", a + "," + b, 2);
        std::string json = R"({"pictures": {)";
        bool first = true;
        for (PictureType t : AllValues<PictureType>()) {
            std::string levels = "[" + (t == PictureType::Bath ? c.level : good) + "," + good + "," + good + "]";
            json += std::string(first ? "" : ",") + "\"" + std::string(ToString(t)) + "\": " + levels;
            first = false;
        }
        json += "}}";
        std::ofstream(file) << json;
        std::string problem = PictureLevels::LoadFile(file, &Plain).Problem(4);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_NE(problem.find("Bath"), std::string::npos) << problem;
    }
    std::filesystem::remove(file);
}
