// The main map's frame cost and its arrival, headless on this build, with the software back end at 1280x720.
// Per frame, as means (and the worst frame) over the frames measured:
//   update  the engine's frame work (input, components, tasks, tweens, collisions), no drawing;
//   submit  the draw submission: the frame's draw list built from the scene;
//   frame   update + submit + the software back end's drawing of the list: the whole frame.
// Measured on the loading scene (the first seconds of a first run) and on the map scrolling between its first
// two screens back and forth with every group of both screens playing its active animation, in the same run.
// Then the arrival: from the onboarding's change to the map state to the first frame drawn with the map, as
// the real time of that work and as the frames it spans at 60 fps. The onboarding's last tap asks for that
// change once its curtain has closed (0.7 s the child watches); the wait after it is this figure.
// Options: --scrolls=N (back-and-forth scrolls, 6 by default). The machine may be shared: figures are of one run.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "MainMapMenu/ScreensScroller.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/settings/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    int frames = 0;
    double update = 0, submit = 0, frame = 0, worst = 0;
    void Add(double u, double s, double d) {
        ++frames;
        update += u;
        submit += s;
        frame += u + s + d;
        worst = std::max(worst, u + s + d);
    }
    void Print(const char* what) const {
        int n = std::max(frames, 1);
        std::printf("%-34s %6d %9.2f %9.2f %9.2f %9.2f\n", what, frames, update / n, submit / n, frame / n, worst);
    }
};

// One app run on a fresh data folder, stepped on virtual time at 60 fps, every frame drawn and timed.
class Run {
public:
    Run() : data_(std::filesystem::temp_directory_path() / ("berryland-mapscroll-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::Settings settings;
        settings.dataDir = data_.string();
        settings.offline = true;
        runtime_ = std::make_unique<engine::Runtime>(clock_);
        application_ = std::make_unique<app::Application>(*runtime_, settings);
        backend_ = engine::RenderBackend::CreateSoftware(1280, 720);
    }
    ~Run() {
        engine::RenderSystem::Current().SetBackend(nullptr);
        application_.reset();
        runtime_.reset();
        std::filesystem::remove_all(data_);
    }

    app::AppStateMachine& Machine() { return application_->Resolve<app::AppStateMachine>(); }

    // One frame; its figures go to `into` when given.
    void Frame(Figures* into = nullptr) {
        auto& render = engine::RenderSystem::Current();
        render.SetBackend(nullptr);
        clock_.Advance(1.0 / 60.0);
        auto t0 = Clock::now();
        runtime_->Step();
        auto t1 = Clock::now();
        render.SetBackend(backend_.get());
        render.BuildFrame(list_);
        auto t2 = Clock::now();
        backend_->Draw(list_);
        auto t3 = Clock::now();
        if (into) into->Add(Ms(t1 - t0), Ms(t2 - t1), Ms(t3 - t2));
    }
    bool Until(const std::function<bool()>& done, int limit, Figures* into = nullptr) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame(into);
        }
        return done();
    }

private:
    std::filesystem::path data_;
    engine::VirtualClock clock_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<app::Application> application_;
    std::unique_ptr<engine::RenderBackend> backend_;
    engine::DrawList list_;
};

app::ScreensScroller& Scroller() {
    auto* map = engine::SceneManager::Current().GetScene("MainMenu");
    auto* scroller = map ? map->FindObjectOfType<app::ScreensScroller>(true) : nullptr;
    if (!scroller || scroller->screens.size() < 2) throw std::runtime_error("the map has no two screens");
    return *scroller;
}

// Every group of the screen comes to life; the active animations loop until the invitation moves on.
void Animate(app::MenuScreen& screen) {
    for (auto* group : screen.GetGameObject().GetComponentsInChildren<app::ScreenInteractiveObjectsGroup>(true))
        group->PlayActiveAnimation();
}

}  // namespace

int main(int argc, char** argv) {
    int scrolls = 6;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scrolls=", 10) == 0) {
            scrolls = std::max(1, std::atoi(argv[i] + 10));
        } else {
            std::fprintf(stderr, "usage: %s [--scrolls=N]\n", argv[0]);
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetStderrEnabled(false);
    try {
        Run run;
        auto& machine = run.Machine();
        auto& scenes = engine::SceneManager::Current();
        Figures loading, scroll;
        if (!run.Until([&] { return scenes.IsLoaded("LoadingScreen"); }, 600)) throw std::runtime_error("no loading scene");
        run.Until([&] { return machine.CurrentState() != app::ApplicationState::Loading; }, 240, &loading);

        auto settled = [&](app::ApplicationState s) { return machine.CurrentState() == s && !machine.IsChanging(); };
        if (!run.Until([&] { return settled(app::ApplicationState::Onboarding); }, 60 * 30))
            throw std::runtime_error("no onboarding");
        run.Until([] { return false; }, 60);  // the first slide is under way
        auto t0 = Clock::now();
        machine.ChangeState(app::ApplicationState::MainMenu).Forget();
        int arrivalFrames = 0;
        while (!(scenes.IsLoaded("MainMenu") && scenes.GetScene("MainMenu")->FindObjectOfType<app::ScreensScroller>()) &&
               arrivalFrames < 600) {
            run.Frame();
            ++arrivalFrames;
        }
        // The frame that draws the map once its scene is there.
        run.Frame();
        ++arrivalFrames;
        double arrivalMs = Ms(Clock::now() - t0);
        if (!run.Until([&] { return settled(app::ApplicationState::MainMenu); }, 600)) throw std::runtime_error("no map");
        run.Until([] { return false; }, 60);

        auto& scroller = Scroller();
        for (int i = 0; i < scrolls; ++i) {
            for (size_t s = 0; s < 2; ++s) {
                Animate(*scroller.screens[0]);
                Animate(*scroller.screens[1]);
                auto task = s == 0 ? scroller.ScrollToNext() : scroller.ScrollToPrevious();
                run.Frame(&scroll);
                run.Until([&] { return !scroller.IsScrolling(); }, 180, &scroll);
                task.Forget();
            }
        }

        std::printf("Headless, software back end at 1280x720, milliseconds per frame (one run):\n");
        std::printf("%-34s %6s %9s %9s %9s %9s\n", "", "frames", "update", "submit", "frame", "worst");
        loading.Print("loading scene");
        scroll.Print("map, scrolling, every group active");
        std::printf("From the onboarding's change to the map to the map's first frame: %.1f ms of work over %d frames "
                    "(%.0f ms at 60 fps)\n",
                    arrivalMs, arrivalFrames, arrivalFrames * 1000.0 / 60.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mapscroll: %s\n", e.what());
        return 1;
    }
    return 0;
}
