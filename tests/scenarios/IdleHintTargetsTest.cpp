/*
 * Runs one test per row of a table: it marks the row's tutorial as played where the row names one,
 * starts the game from the map, waits until the row says the tutorial is over, and then lets time
 * pass without a touch. While the time runs, it compares the active hands in the help-hand
 * service's pool with the object that the row's function finds in the scene. Those functions
 * return null while their objects are missing, which counts as "not yet" and not as a failure. The
 * test ends by leaving for the map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "MapScenario.h"
#include "MiniGames/PickCarrots/HelpHandCarrots.h"
#include "MiniGames/PickRaspberries/HelpHandRaspberries.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/HelpHandPollination.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "MiniGames/Puzzle/HelpHandPuzzle.h"
#include "MiniGames/RaspberryTreasure/HelpHandRunner.h"
#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideIdleHint.h"
#include "Services/HelpHand/HelpHand.h"
#include "Services/HelpHand/HelpHandService.h"
#include "UI/Buttons/UIButton.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::testing;

namespace {

// Null when the current scenes hold no such object; the functions below check for that, since they
// may be polled before the game has set itself up.
template <typename T>
T* Find() {
    return engine::SceneManager::Current().FindObjectOfType<T>();
}

// Where a built game's idle hint points, read from the running scene.
struct HintRow {
    MiniGameNames game;
    // A key prefix, not the whole key: "PickCarrots" is stored as "PickCarrots_Learning_IsPlayed".
    std::string tutorialFlag;  // stored as played before the game starts; empty: a tutorial at every start
    std::function<bool()> tutorialOver;
    std::function<engine::GameObject*()> target;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of HintRow;
// without it a failure would print the row as raw bytes.
void PrintTo(const HintRow& row, std::ostream* os) { *os << ToString(row.game); }

// MapScenario already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class IdleHintTargets : public MapScenario, public ::testing::WithParamInterface<HintRow> {};

bool Always() { return true; }

// The side where the offered object belongs.
engine::GameObject* OfferedObjectsSide() {
    auto* hint = Find<SelectSideIdleHint>();
    auto* container = Find<ObjectsForPlacementContainer>();
    auto* offered = container ? container->GetActivePlant() : nullptr;
    // Null until a plant is on offer, so the caller keeps polling.
    if (!hint || !offered) return nullptr;
    return container->BelongsToRightSide(*offered) ? hint->rightSide : hint->leftSide;
}

template <typename Driver>
engine::GameObject* DriversTarget() {
    auto* driver = Find<Driver>();
    auto* target = driver ? driver->Target() : nullptr;
    return target ? &target->GetGameObject() : nullptr;
}

engine::GameObject* PuzzleTarget() {
    auto* hint = Find<HelpHandPuzzle>();
    return hint && hint->target ? &hint->target->GetGameObject() : nullptr;
}

// The runner's hint taps the runner itself: a tap makes it jump.
engine::GameObject* RunnerTarget() {
    auto* hint = Find<HelpHandRunner>();
    return hint ? &hint->GetGameObject() : nullptr;
}

bool PollinationTutorialOver() {
    auto* learning = Find<PollinationOfFlowersLearning>();
    // The usual flower being active is taken as the sign that the lesson has ended.
    return learning && learning->usualFlower->GetGameObject().ActiveSelf();
}

using G = MiniGameNames;
// Both treasure games share one flag. The pollination row stores none, so its tutorial runs and
// has to be waited out.
const HintRow Rows[] = {
    {G::WhoLivesWhere, "WhoLivesWhere", Always, OfferedObjectsSide},
    {G::WhatGrowsWhere, "WhatGrowsWhere", Always, OfferedObjectsSide},
    {G::RaspberryTreasure, "RaspberryTreasure", Always, RunnerTarget},
    {G::RaspberryTreasure2, "RaspberryTreasure", Always, RunnerTarget},
    {G::Puzzle, "", Always, PuzzleTarget},
    {G::Puzzle2, "", Always, PuzzleTarget},
    {G::PollinationOfFlowers, "", PollinationTutorialOver, DriversTarget<HelpHandPollination>},
    {G::PickRaspberries, "PickRaspberries", Always, DriversTarget<HelpHandRaspberries>},
    {G::PickCarrots, "PickCarrots", Always, DriversTarget<HelpHandCarrots>},
};

}  // namespace

// Left alone in a built game, past its tutorial, the child is shown the next right move: the idle hint's hand
// comes to rest on the game's own target.
TEST_P(IdleHintTargets, TheHandGoesToTheGamesNextMove) {
    const HintRow& row = GetParam();
    if (!row.tutorialFlag.empty()) fakes.preferences->SetString(row.tutorialFlag + "_Learning_IsPlayed", "true");
    ASSERT_TRUE(StartGame(row.game));
    ASSERT_TRUE(host.RunUntil(row.tutorialOver, 20.0));
    auto& hands = application.Resolve<HelpHandService>();
    auto handOnTarget = [&] {
        // Looked up at every check, because the next move can change while the hint is awaited.
        engine::GameObject* target = row.target();
        if (!target) return false;
        for (auto* hand : hands.Pool()) {
            if (!hand->Active()) continue;
            engine::Vector3 a = hand->GetTransform().Position(), b = target->GetTransform().Position();
            // Depth is left out: x values of 1.20 and 1.24 match, 1.20 and 1.26 do not.
            if (std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f) return true;
        }
        return false;
    };
    // An expectation, not an assertion, so a missing hand still lets the test leave the game
    // below.
    EXPECT_TRUE(host.RunUntil(handOnTarget, 20.0)) << "no hand came to " << ToString(row.game) << "'s next move";
    ASSERT_TRUE(LeaveForTheMap(row.game, 0.0));
}

INSTANTIATE_TEST_SUITE_P(BuiltGames, IdleHintTargets, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<HintRow>& info) {
                             // Test names must be unique within the suite, so a second row for the
                             // same game would need another naming rule.
                             return std::string(ToString(info.param.game));
                         });
