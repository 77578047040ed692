#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "Common/MiniGameNames.h"
#include "GiveFiveWatch.h"
#include "LoopChooser.h"
#include "MapChild.h"
#include "Platform/EngineInputPointer.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/ActivitySelecting/MiniGameOrderConfig.h"
#include "Services/ActivitySelecting/MiniGamePlayer.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "UI/Views/CartoonPause/CartoonPauseView.h"
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"
#include "app/Fakes/ClipDownloadsSettled.h"

namespace app::testing {

// The app launched on the test host for a child who has finished the onboarding, with touches going through
// the engine's input and the scenes' cameras as on the device. Every test starts on the map, and goes where
// a child goes: games and cartoons start from the map's object groups, reached with the arrows (the random
// loop follows a game), rewards are tapped away on screen and games are left with their close button and the
// pause view's way to the map.
class MapScenario : public ::testing::Test {
protected:
    engine::TestHost host;
    std::shared_ptr<LoopChooser> random = std::make_shared<LoopChooser>();
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    Application application{host.GetRuntime(), ReturningChild(ports, fakes, random)};
    AppStateMachine& machine = application.Resolve<AppStateMachine>();
    engine::InputScript input{host};

    void SetUp() override {
        ASSERT_TRUE(Settled(ApplicationState::MainMenu, 10.0));
        ASSERT_TRUE(host.RunUntil([] { return MapChild::OnTheMap(); }, 5.0));
    }
    void TearDown() override { WaitForClipDownloads(host, application); }

    static std::string SceneOf(MiniGameNames game) { return std::string(ToString(game)) + "MiniGame"; }
    static engine::SceneManager& Scenes() { return engine::SceneManager::Current(); }

    // True once the machine is in `state` with no change running, within `seconds`.
    bool Settled(ApplicationState state, double seconds) {
        return host.RunUntil([&] { return machine.CurrentState() == state && !machine.IsChanging(); }, seconds);
    }
    bool GameRuns(MiniGameNames game, double seconds) {
        return host.RunUntil(
            [&] {
                return Scenes().IsLoaded(SceneOf(game)) && machine.CurrentState() == ApplicationState::MiniGame &&
                       !machine.IsChanging();
            },
            seconds);
    }

    // Goes to the map group that offers the game and taps the way to it; true when the game runs within
    // five seconds.
    bool StartGame(MiniGameNames game) {
        host.RunFrames(2);
        return MapChild(host, input).StartGame(game) && GameRuns(game, 5.0);
    }
    // The same for a cartoon; true when the app is in the cartoon within five seconds.
    bool StartCartoon(CartoonNames cartoon) {
        host.RunFrames(2);
        return MapChild(host, input).StartCartoon(cartoon) &&
               host.RunUntil([&] { return machine.CurrentState() == ApplicationState::Cartoon; }, 5.0);
    }

    // Makes the random loop's next draw pick `next`, the game a child is to meet after `current`: the draw
    // goes over the games of the order list not played in this run and not like `current`.
    void LoopPicksNext(MiniGameNames current, MiniGameNames next) {
        auto& player = application.Resolve<MiniGamePlayer>();
        auto order = application.Resolve<MiniGameOrderConfig>().miniGameOrderConfigData;
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.orderNumber < b.orderNumber; });
        int count = 0, index = -1;
        for (const auto& entry : order) {
            MiniGameNames g = entry.gameName;
            bool played = g != MiniGameNames::MissingElement && player.PlayedGamesInSession().contains(g);
            if (g == current || played || MiniGamePlayer::AreGamesSimilar(g, current)) continue;
            if (g == next) index = count;
            ++count;
        }
        ASSERT_GE(index, 0) << ToString(next) << " cannot follow " << ToString(current) << " in the loop";
        random->AnswerNextDraw(count, index);
    }

    // Taps the reward away in the middle of the screen once it takes a tap; true when it has gone.
    bool TapTheRewardAway() {
        auto ready = [] {
            auto* view = Scenes().FindObjectOfType<GiveFiveView>();
            return view && view->CanClose();
        };
        if (!host.RunUntil(ready, 15.0)) return false;
        input.Tap({960.0f, 540.0f});
        return host.RunUntil([] { return Scenes().FindObjectOfType<GiveFiveView>() == nullptr; }, 5.0);
    }

    // Leaves the running game for the map: two taps on the close button open the pause view, whose map
    // button ends the loop. True when the map is back within ten seconds. The first tap comes `settle`
    // seconds after the button shows.
    bool LeaveForTheMap(MiniGameNames game, double settle = 1.0) {
        CloseMiniGameButton* close = nullptr;
        auto shown = [&] {
            close = Scenes().FindObjectOfType<CloseMiniGameButton>();
            return close && close->GetGameObject().ActiveInHierarchy();
        };
        // The curtain opens, the runner's button slides in, a tutorial may hide the button for a while: the
        // child taps once the button has stayed in sight.
        bool woken = false;
        for (int attempt = 0; attempt < 10 && !woken; ++attempt) {
            if (!host.RunUntil(shown, 10.0)) break;
            host.RunFor(settle);
            if (!shown()) continue;
            engine::Ref<CloseMiniGameButton> button(close);
            input.TapObject("CloseMiniGameButton");
            host.RunFrames(2);
            woken = button && !button->IsFirstClick();
            settle = std::max(settle, 0.5);
        }
        EXPECT_TRUE(woken) << "the first tap wakes the close button of " << ToString(game);
        if (!woken) return false;
        EXPECT_FALSE(Scenes().FindObjectOfType<CartoonPauseView>()) << "the first tap opens nothing";
        input.TapObject("CloseMiniGameButton");
        bool paused = host.RunUntil([] { return Scenes().FindObjectOfType<CartoonPauseView>() != nullptr; }, 2.0);
        EXPECT_TRUE(paused) << "the second tap opens the pause view in " << ToString(game);
        if (!paused) return false;
        host.RunFor(0.35);  // the backdrop fades in
        input.TapObject("Home");
        return Settled(ApplicationState::MainMenu, 10.0) &&
               host.RunUntil([&] { return !Scenes().IsLoaded(SceneOf(game)); }, 5.0);
    }

    // After a won game started from the map: taps the reward away, and leaves the loop's next game, whatever
    // it is, for the map. True when the map is back.
    bool LeaveThroughTheReward(MiniGameNames game) {
        if (!TapTheRewardAway()) return false;
        if (!host.RunUntil([&] { return !Scenes().IsLoaded(SceneOf(game)); }, 10.0)) return false;
        MiniGameNames next = MiniGameNames::None;
        bool nextRuns = host.RunUntil(
            [&] {
                next = application.Resolve<MiniGameSelector>().SelectedMiniGame();
                return next != game && GameRunsNow(next);
            },
            10.0);
        return nextRuns && LeaveForTheMap(next);
    }

private:
    bool GameRunsNow(MiniGameNames game) const {
        return Scenes().IsLoaded(SceneOf(game)) && machine.CurrentState() == ApplicationState::MiniGame &&
               !machine.IsChanging();
    }

    static ApplicationPorts ReturningChild(ApplicationPorts& ports, FakePorts& fakes,
                                           std::shared_ptr<LoopChooser> random) {
        fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        ports.random = std::move(random);
        return std::move(ports);
    }
};

}  // namespace app::testing
