/*
 * Plays one whole round of the game through simulated taps and engine frames, and judges it by
 * what the bee's animator, the flowers, the reward watch and the recorded events report. The
 * reward watch and the animation counter are attached before the play they observe, and their
 * totals are checked once the reward has appeared. Each wait inside the round has a time limit, so
 * a stalled game fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "MapScenario.h"
#include "RecordedEvents.h"
#include "Application/Application.h"
#include "GiveFiveWatch.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "MiniGames/PollinationOfFlowers/Meadow.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "Platform/EngineInputPointer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/anim/Animator.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {


}  // namespace

// From the map, the pollination game is played to its reward by tapping the flowers glade by glade once
// the tutorial has shown the first one (each flower twice, the second tap while it opens): the camera
// follows the bee to each glade, the bee plays its pollinate animation once per flower, and the closing voice
// plays before the reward.
TEST_F(MapScenario, PollinateEveryGladeByTapping) {
    GiveFiveWatch giveFive(application);
    engine::InputScript input(host);
    auto& scenes = engine::SceneManager::Current();

    ASSERT_TRUE(StartGame(MiniGameNames::PollinationOfFlowers));
    auto* meadow = scenes.FindObjectOfType<Meadow>();
    auto* bee = scenes.FindObjectOfType<Bee>();
    auto* learning = scenes.FindObjectOfType<PollinationOfFlowersLearning>();
    // A fatal check, because the pointers are dereferenced from here on.
    ASSERT_TRUE(meadow && bee && learning);
    ASSERT_TRUE(bee->animator && bee->animator->HasController());
    int pollinations = 0;
    // Subscribed before the tutorial wait, so a pollination during the tutorial counts toward the
    // total compared at the end.
    auto sub = bee->animator->OnStateEntered.Subscribe(
        [&](const std::string& state) { pollinations += state == "Pollinate"; });
    ASSERT_TRUE(host.RunUntil([&] { return learning->usualFlower->GetGameObject().ActiveSelf(); }, 20.0))
        << "the tutorial switches the first playable flower on";
    EXPECT_TRUE(learning->learningFlower->IsPollinated());

    auto& camera = engine::Camera::Main()->GetGameObject();
    for (auto* glade : meadow->glades) {
        float x = glade->GetTransform().Position().x;
        // The list order must match the order in which the camera visits the glades: a glade it
        // does not reach within 10 seconds ends the test before any of its flowers is tapped.
        ASSERT_TRUE(host.RunUntil([&] { return std::abs(camera.GetTransform().Position().x - x) < 1e-3f; }, 10.0));
        for (auto* flower : glade->flowers) {
            // Flowers the tutorial has already dealt with get no taps here, yet they stay in the
            // final flower total.
            if (flower->IsPollinated() || flower->IsTaken()) continue;
            ASSERT_TRUE(host.RunUntil([&] { return !bee->IsPollinatingNow(); }, 10.0));
            input.TapObject(flower->Name());
            ASSERT_TRUE(flower->IsTaken()) << flower->Name();
            // The second tap must not start another animation: with six flowers, one repeat would
            // make seven entries and fail the final comparison.
            host.RunFor(1.5);
            input.TapObject(flower->Name());
        }
    }
    ASSERT_TRUE(host.RunUntil([&] { return giveFive.shown.size() == 1; }, 20.0));
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::PollinationOfFlowers);
    size_t flowers = 0;
    for (auto* glade : meadow->glades) {
        EXPECT_TRUE(glade->IsCompleted());
        flowers += glade->flowers.size();
    }
    EXPECT_EQ(pollinations, static_cast<int>(flowers));
    ASSERT_TRUE(LeaveThroughTheReward("PollinationOfFlowersMiniGame"));
    EXPECT_EQ(machine.CurrentState(), ApplicationState::MainMenu);
    EXPECT_TRUE(ReportedDone(*fakes.events, "PollinationOfFlowers"));
}
