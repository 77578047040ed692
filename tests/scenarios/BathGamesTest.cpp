#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BathChild.h"
#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "MiniGames/Bath/Combing.h"
#include "MiniGames/Bath/Dressing.h"
#include "MiniGames/Bath/Drying.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "engine/scene/SceneManager.h"

using namespace app;
using namespace app::testing;

// A child bathes Pomsy in Bath through the six phases to the reward, then bathes the Raccoon of its choice
// in Bath2; the sound objects the first bath took serve the second one too.
TEST_F(MapScenario, BatheThroughEveryPhaseInBothEntries) {
    GiveFiveWatch giveFive(application);
    auto rewardAsked = [&] { return !giveFive.shown.empty(); };
    ASSERT_TRUE(StartGame(MiniGameNames::Bath));
    BathRun first = BathChild(host).Bathe("", rewardAsked);
    ASSERT_TRUE(first.reachedReward);
    EXPECT_EQ(first.bathed, bath::BathCharacterType::Pomsy);
    EXPECT_EQ(first.pajamas, "Pajama_loop_3");
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Bath);
    ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::Bath));
    EXPECT_TRUE(ReportedDone(*fakes.events, "Bath"));
    host.RunFor(2.0);
    size_t poolAfterOne = application.Resolve<SoundClipsFactory>().Pool().size();

    ASSERT_TRUE(StartGame(MiniGameNames::Bath2));
    BathRun second = BathChild(host).Bathe("GreetingsRaccoon", [&] { return giveFive.shown.size() == 2; });
    ASSERT_TRUE(second.reachedReward);
    EXPECT_EQ(second.bathed, bath::BathCharacterType::Raccoon);
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Bath2);
    ASSERT_TRUE(LeaveThroughTheReward(MiniGameNames::Bath2));
    EXPECT_TRUE(ReportedDone(*fakes.events, "Bath2"));
    host.RunFor(2.0);
    EXPECT_EQ(application.Resolve<SoundClipsFactory>().Pool().size(), poolAfterOne);
}

// Leaving in the middle of the shower ends the bath's phases and waits with its scene, and no sound the
// tools kept goes on playing on the map.
TEST_F(MapScenario, LeavingMidBathEndsItsPhasesWithTheScene) {
    GiveFiveWatch giveFive(application);
    ASSERT_TRUE(StartGame(MiniGameNames::Bath2));
    BathChild child(host);
    ASSERT_TRUE(child.TapStartButton());
    ASSERT_TRUE(child.PickUpTool());
    auto* washing = BathChild::Find<bath::Washing>();
    const auto& zones = BathChild::ZonesOf(washing->charZones, bath::BathCharacterType::Squirrel);
    ASSERT_TRUE(child.Rub(zones, [&] { return !washing->IsWashing(); }, 2.6));
    child.Release();
    ASSERT_TRUE(child.PickUpTool()) << "the shower";
    child.HoldToolAt(zones[1]->GetTransform().Position(), 2.0);
    child.Release();

    ASSERT_TRUE(LeaveForTheMap(MiniGameNames::Bath2, 0.1));
    host.RunFor(3.0);
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(giveFive.shown.empty());
    for (const auto& clip : application.Resolve<SoundClipsFactory>().Pool()) {
        if (auto* c = clip.Get()) {
            EXPECT_FALSE(c->IsPlaying() && c->Name().rfind("Bath", 0) == 0) << c->Name();
        }
    }
}
