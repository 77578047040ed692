/*
 * Loads rigs from JSON and checks both what a good one answers and how a bad one fails. Most tests
 * start from the rig in TestRig.h, parsed from text under the name test.json, and the schema test
 * breaks one field of it at a time. Failures are expected as AnimationLoadError, which carries the
 * file and, for schema errors, the path of the field. The last test loads the rigs of the content
 * folder and is skipped when that folder is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TestRig.h"
#include "engine/anim/AnimationLoadError.h"
#include "engine/anim/SkeletonData.h"
#include "BuildPaths.h"

using namespace engine;
using Json = nlohmann::ordered_json;

TEST(SkeletonData, KeepsAuthoredOrderAndAnswersByName) {
    auto rig = anim_test::Rig();
    // The names come back as written, not sorted: alphabetical order would put blink first.
    EXPECT_EQ(rig->AnimationNames(), (std::vector<std::string>{"walk", "wave", "blink", "idle"}));
    EXPECT_FLOAT_EQ(rig->Duration("wave"), 0.5f);
    EXPECT_EQ(rig->FindAnimation("jump"), nullptr);
    // A parent is stored as an index into the parts list, so the arm's parent is 0, the body.
    EXPECT_EQ(rig->Parts()[1].parent, 0);
    EXPECT_EQ(rig->SkinNames(), (std::vector<std::string>{"default", "red"}));
    // Events are kept sorted by time whatever order they were written in.
    auto& events = rig->GetAnimation("walk").events;
    // Walk has two events called step, at 0.25 and 0.75; all four entries must survive, so equal
    // names are not merged.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.front().name, "start");
    EXPECT_EQ(events.back().name, "end");
}

TEST(SkeletonData, ConfiguredNameTheRigLacksFailsAtLoad) {
    auto rig = anim_test::Rig();
    EXPECT_NO_THROW(rig->RequireAnimations({"walk", "idle"}));
    try {
        // Two of the three names are missing, and the message must list both rather than stop at
        // the first. It also lists the animations the rig does have, in authored order.
        rig->RequireAnimations({"walk", "jump", "run"});
        FAIL();
    } catch (const AnimationLoadError& e) {
        EXPECT_EQ(e.File(), "test.json");
        std::string what = e.what();
        EXPECT_NE(what.find("'jump', 'run'"), std::string::npos) << what;
        EXPECT_NE(what.find("walk, wave, blink, idle"), std::string::npos) << what;
    }
}

// Each broken file names the field at fault; the table is what an author is most likely to get wrong.
TEST(SkeletonData, SchemaErrorsNameTheField) {
    // Pairs a change to the rig with the field path the error must report. Dots step into objects,
    // and brackets hold a zero-based position in an array.
    struct Case {
        const char* field;
        std::function<void(Json&)> breakIt;
    };
    // The rows cover missing and misspelled fields, wrong types, unknown names, a duplicate part
    // and values out of range. For walk, which lasts 1 s, key times of -1 and 1.5 and an event at
    // 2 are rejected; an alpha of 2 is rejected too. The mixes and defaultMix rows add fields the
    // base rig does not have.
    const Case cases[] = {
        {"rig", [](Json& j) { j.erase("rig"); }},
        {"parts[1].parent", [](Json& j) { j["parts"][1]["parent"] = "leg"; }},
        {"parts[1].name", [](Json& j) { j["parts"][1]["name"] = "body"; }},
        {"parts[0].order", [](Json& j) { j["parts"][0]["order"] = 1.5; }},
        {"parts[0].x", [](Json& j) { j["parts"][0]["x"] = "0"; }},
        {"skins.red.leg", [](Json& j) { j["skins"]["red"]["leg"] = "Rig/leg"; }},
        {"animations.idle.duration", [](Json& j) { j["animations"]["idle"].erase("duration"); }},
        {"animations.idle.duraton", [](Json& j) { j["animations"]["idle"]["duraton"] = 1; }},
        {"animations.walk.timelines[0].property", [](Json& j) { j["animations"]["walk"]["timelines"][0]["property"] = "z"; }},
        {"animations.wave.timelines[1].part", [](Json& j) { j["animations"]["wave"]["timelines"][1]["part"] = "leg"; }},
        {"animations.walk.timelines[0].keys[1].t", [](Json& j) { j["animations"]["walk"]["timelines"][0]["keys"][1]["t"] = -1; }},
        {"animations.walk.timelines[0].keys[1].t", [](Json& j) { j["animations"]["walk"]["timelines"][0]["keys"][1]["t"] = 1.5; }},
        {"animations.blink.timelines[0].keys[0].v", [](Json& j) { j["animations"]["blink"]["timelines"][0]["keys"][0]["v"] = 3; }},
        {"animations.blink.timelines[1].keys[0].v", [](Json& j) { j["animations"]["blink"]["timelines"][1]["keys"][0]["v"] = 2; }},
        {"animations.blink.timelines[2].keys[0].curve", [](Json& j) { j["animations"]["blink"]["timelines"][2]["keys"][0]["curve"] = "bouncy"; }},
        {"animations.walk.events[3].t", [](Json& j) { j["animations"]["walk"]["events"][3]["t"] = 2; }},
        {"mixes[0].to", [](Json& j) { j["mixes"] = Json::parse(R"([{"from": "walk", "to": "jump", "duration": 0.2}])"); }},
        {"defaultMix", [](Json& j) { j["defaultMix"] = -0.1; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case starts from a fresh rig, so one breakage cannot hide or cause another.
        Json j = anim_test::RigJson();
        c.breakIt(j);
        try {
            anim_test::Rig(j);
            // Reaching this line means the broken rig was accepted. The failure is recorded
            // without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AnimationLoadError& e) {
            EXPECT_EQ(e.Field(), c.field) << e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the file and the field.
            EXPECT_EQ(std::string(e.what()).rfind("test.json: " + std::string(c.field) + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(SkeletonData, UnreadableFilesNameTheFile) {
    // Text cut off in the middle is reported with the same exception type as a schema error, so
    // callers need to handle only one.
    EXPECT_THROW(SkeletonData::Parse("{\"rig\": ", "cut.json"), AnimationLoadError);
    try {
        SkeletonData::LoadFile("/nonexistent/rig.json");
        FAIL();
    } catch (const AnimationLoadError& e) {
        EXPECT_EQ(e.File(), "/nonexistent/rig.json");
    }
}

TEST(SkeletonData, LoadsTheRigsOfTheContentFolder) {
    std::filesystem::path dir = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "content not built: " << dir;
    int rigs = 0;
    for (auto& f : std::filesystem::directory_iterator(dir)) {
        if (f.path().extension() != ".json") continue;
        if (!Json::parse(std::ifstream(f.path())).contains("rig")) continue;
        SCOPED_TRACE(f.path().string());
        auto rig = SkeletonData::LoadFile(f.path());
        EXPECT_FALSE(rig->Parts().empty());
        EXPECT_FALSE(rig->Animations().empty());
        ++rigs;
    }
    // Without this count the loop would pass on a folder that holds no rigs at all.
    EXPECT_GT(rigs, 0);
    auto curtain = SkeletonData::LoadFile(dir / "curtain.json");
    // The curtain rig is pinned by name: it must keep both animations, and "in" must last 0.7 s.
    EXPECT_NO_THROW(curtain->RequireAnimations({"in", "out"}));
    EXPECT_FLOAT_EQ(curtain->Duration("in"), 0.7f);
}
