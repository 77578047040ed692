/*
 * Feeds map descriptions to the parser and checks both what it reads and what it refuses. A valid
 * map is built as JSON, one edit is applied to it, and the resulting text goes to Parse, so a
 * refusal can only come from that edit. Two further inputs, a cut-off text and a path with no
 * file, bypass the builder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "MainMapMenu/MainMapData.h"
#include "BuildPaths.h"

using namespace app;

namespace {

// The seven screens with one group on the first; `edit` breaks one thing.
std::string Map(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json map;
    for (auto name : MainMapData::ScreenNames())
        map["screens"].push_back({{"name", name}, {"picture", "MainMap/Screens/X"}, {"groups", nlohmann::json::array()}});
    // The group leaves out clickable, and its object leaves out scale, active and idle, so that
    // the first test sees the parser's defaults for them. The extra braces around the rig make
    // objects an array that holds one object.
    map["screens"][0]["groups"].push_back({{"name", "play_fribo"}, {"event", "play_fribo"}, {"cartoon", "FriboFull"},
                                           {"miniGames", {"Frog"}}, {"x", 1.0}, {"y", 2.0}, {"tapWidth", 3.0},
                                           {"tapHeight", 4.0}, {"objects", {{{"rig", "anims/map_fribo"}}}}});
    edit(map);
    return map.dump();
}

}  // namespace

TEST(MainMapDataTest, ReadsScreensGroupsAndObjectsWithTheirDefaults) {
    // Only screen 2 gets a dark key; screen 0 has none and must come out as false.
    MainMapData data = MainMapData::Parse(Map([](nlohmann::json& m) { m["screens"][2]["dark"] = true; }), "map.json");
    ASSERT_EQ(data.screens.size(), 7u);
    EXPECT_TRUE(data.screens[2].dark);
    EXPECT_FALSE(data.screens[0].dark);
    const auto& g = data.screens[0].groups.at(0);
    EXPECT_EQ(g.activity.cartoon, CartoonNames::FriboFull);
    EXPECT_EQ(g.activity.miniGames, (std::vector<MiniGameNames>{MiniGameNames::Frog}));
    EXPECT_TRUE(g.clickable);
    EXPECT_EQ(g.tapHeight, 4.0f);
    ASSERT_EQ(g.objects.size(), 1u);
    EXPECT_EQ(g.objects[0].scale, 1.0f);
    EXPECT_EQ(g.objects[0].active, "active");
    EXPECT_EQ(g.objects[0].idle, "idle");
}

// A broken file names itself and what is wrong with it.
TEST(MainMapDataTest, AFaultyFileIsRefusedNamingTheFault) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        std::string message;
    };
    // The return type has to be spelled out: a deduced one would be a copy, and the edits would
    // never reach the map.
    auto group = [](nlohmann::json& m) -> nlohmann::json& { return m["screens"][0]["groups"][0]; };
    // Each message is the part that must appear in the error. Swapping the names at 3 and 4, for
    // example, is reported at index 3, the first place where the order breaks.
    const Case cases[] = {
        {"a missing screen", [](nlohmann::json& m) { m["screens"].erase(6); }, "screen \"inProgressScreen\" is missing"},
        {"screens out of order",
         [](nlohmann::json& m) { std::swap(m["screens"][3]["name"], m["screens"][4]["name"]); },
         "screens[3].name: \"pomsy_2\" where screen \"pomsy_1\" belongs"},
        {"an eighth screen",
         [](nlohmann::json& m) { m["screens"].push_back(m["screens"][0]); }, "screens[7]: the map has 7 screens"},
        {"an unknown cartoon", [&](nlohmann::json& m) { group(m)["cartoon"] = "FriboPart9"; },
         "screens[0].groups[0].cartoon: unknown cartoon \"FriboPart9\""},
        {"an unknown game", [&](nlohmann::json& m) { group(m)["miniGames"] = {"Frog", "Chess"}; },
         "screens[0].groups[0].miniGames[1]: unknown mini-game \"Chess\""},
        {"None as a game", [&](nlohmann::json& m) { group(m)["miniGames"] = {"None"}; }, "unknown mini-game \"None\""},
        {"an unknown event", [&](nlohmann::json& m) { group(m)["event"] = "play_frib"; },
         "unknown map object value \"play_frib\""},
        {"a group without objects", [&](nlohmann::json& m) { group(m)["objects"] = nlohmann::json::array(); },
         "a group needs at least one object"},
        {"a tap area of no size", [&](nlohmann::json& m) { group(m)["tapWidth"] = 0; }, "the tap area has no size"},
        {"a position as text", [&](nlohmann::json& m) { group(m)["x"] = "left"; }, "screens[0].groups[0].x: not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            MainMapData::Parse(Map(c.edit), "map.json");
            // Reached only when Parse returns normally; the loop then goes on to the remaining
            // cases.
            ADD_FAILURE() << "accepted";
        } catch (const MainMapDataError& e) {
            std::string what = e.what();
            // Searching backwards from position 0 can match only at the start, so this demands
            // that the text begins with the file's name.
            EXPECT_EQ(what.rfind("map.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // Broken JSON and an unreadable file must surface as the same error type as a bad value, so a
    // caller needs one catch.
    EXPECT_THROW(MainMapData::Parse("{\"screens\": [", "map.json"), MainMapDataError);
    EXPECT_THROW(MainMapData::LoadFile("/nonexistent/MainMap.json"), MainMapDataError);
}
