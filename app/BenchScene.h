#pragma once
// A run mode for the frame-cost benchmark (bench/framecost.cpp): BERRYLAND_BENCH_SCENE names the screen the
// run is measured on, and the app is taken there through its own state machine once its start-up is done:
//   Onboarding  the first run's onboarding (a fresh data folder), left as it is;
//   Map         the map, entered from the onboarding as its end does;
//   Loading     the loading scene, opened again over the map and left on screen;
//   <Game>      a game by its name (PickCarrots, Puzzle, ...), started from the map as its button does.
// Without the variable nothing happens. Only the benchmark sets it.
#include <cstdlib>
#include <optional>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Common/MiniGameNames.h"
#include "Services/ActivitySelecting/MiniGameSelector.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "engine/scene/SceneManager.h"

namespace app {

class BenchScene {
public:
    BenchScene() {
        if (const char* v = std::getenv("BERRYLAND_BENCH_SCENE")) target_ = v;
    }

    // Call once a frame.
    void Step(Application& application) {
        if (target_.empty() || done_) return;
        auto& machine = application.Resolve<AppStateMachine>();
        if (machine.IsChanging()) return;
        ApplicationState state = machine.CurrentState();
        if (state != ApplicationState::Onboarding && state != ApplicationState::MainMenu) return;
        if (target_ == "Onboarding") {
            done_ = true;
        } else if (state == ApplicationState::Onboarding) {
            machine.ChangeState(ApplicationState::MainMenu).Forget();
        } else if (target_ == "Map") {
            done_ = true;
        } else if (target_ == "Loading") {
            engine::SceneManager::Current().LoadScene(SceneLoadService::SceneName(Scenes::LoadingScreen)).Forget();
            done_ = true;
        } else if (std::optional<MiniGameNames> game = ParseEnum<MiniGameNames>(target_)) {
            application.Resolve<MiniGameSelector>().Select(*game);
            machine.ChangeState(ApplicationState::MiniGame).Forget();
            done_ = true;
        } else {
            done_ = true;
        }
    }

private:
    std::string target_;
    bool done_ = false;
};

}  // namespace app
