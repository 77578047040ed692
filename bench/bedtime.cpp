// The bedtime screens, headless on this build (no drawing), on real time as the app runs (so the long
// narrations decode in the background, as they do there), each frame's work timed:
//   the map's first second after it is built, when both tales' narrations are loaded (the worst frame);
//   the pig tale's book tapped: from the end of the book's opening to the narration's start (the tale's
//   designed pause before it plays is 1 s) and the work of those frames, on the first opening (when the
//   tale's music is loaded) and on a second one;
//   the largest step between neighbouring output samples of the mixer in the second around the music swap
//   of a scroll onto the bedtime screen, beside the largest step of the day music and of the night music
//   when each plays alone.
// The machine may be shared: figures are of one run.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/ScreensScroller.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePig.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePauseButton.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Every output sample of the mixer from the moment it is armed; the largest step between neighbours.
struct StepMeter {
    std::mutex mutex;
    float previous[2] = {0, 0};
    bool primed = false;
    float largest = 0;
    void Reset() {
        std::lock_guard lock(mutex);
        primed = false;
        largest = 0;
    }
    void Feed(const float* samples, size_t frames) {
        std::lock_guard lock(mutex);
        for (size_t i = 0; i < frames; ++i) {
            for (int c = 0; c < 2; ++c) {
                float s = samples[2 * i + c];
                if (primed) largest = std::max(largest, std::abs(s - previous[c]));
                previous[c] = s;
            }
            primed = true;
        }
    }
    float Largest() {
        std::lock_guard lock(mutex);
        return largest;
    }
};

class Run {
public:
    Run() : data_(std::filesystem::temp_directory_path() / ("berryland-bedtime-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::Settings settings;
        settings.dataDir = data_.string();
        settings.offline = true;
        runtime_ = std::make_unique<engine::Runtime>(clock_);
        application_ = std::make_unique<app::Application>(*runtime_, settings);
    }
    ~Run() {
        application_.reset();
        runtime_.reset();
        std::filesystem::remove_all(data_);
    }
    app::AppStateMachine& Machine() { return application_->Resolve<app::AppStateMachine>(); }
    // One frame, at most 60 a second; returns its work in ms.
    double Frame() {
        auto t0 = Clock::now();
        runtime_->Step();
        double ms = Ms(Clock::now() - t0);
        if (ms < 1000.0 / 60.0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60.0 - ms));
        return ms;
    }
    // Frames until `done`: how long that took, the work of those frames (total and worst).
    struct Span {
        double elapsed = 0, work = 0, worst = 0;
    };
    Span Until(const std::function<bool()>& done, double limitSeconds) {
        Span span;
        auto start = Clock::now();
        while (!done() && Ms(Clock::now() - start) < limitSeconds * 1000.0) {
            double ms = Frame();
            span.work += ms;
            span.worst = std::max(span.worst, ms);
        }
        span.elapsed = Ms(Clock::now() - start);
        if (!done()) throw std::runtime_error("timed out");
        return span;
    }
    Span For(double seconds) {
        auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        return Until([&] { return Clock::now() >= end; }, seconds + 1.0);
    }

private:
    std::filesystem::path data_;
    engine::RealClock clock_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<app::Application> application_;
};

template <typename T>
T& Find() {
    auto* map = engine::SceneManager::Current().GetScene("MainMenu");
    auto* found = map ? map->FindObjectOfType<T>(true) : nullptr;
    if (!found) throw std::runtime_error("the map lacks a part");
    return *found;
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetStderrEnabled(false);
    try {
        Run run;
        auto& machine = run.Machine();
        auto& scenes = engine::SceneManager::Current();
        auto settled = [&](app::ApplicationState s) { return machine.CurrentState() == s && !machine.IsChanging(); };
        run.Until([&] { return settled(app::ApplicationState::Onboarding); }, 60.0);
        machine.ChangeState(app::ApplicationState::MainMenu).Forget();
        run.Until([&] { return scenes.IsLoaded("MainMenu") && scenes.GetScene("MainMenu")->FindObjectOfType<app::ScreensScroller>(); }, 10.0);
        auto arrival = run.For(1.0);

        auto& scroller = Find<app::ScreensScroller>();
        auto& tale = Find<app::AudioTalePig>();
        auto& book = *tale.book;
        run.Until([&] { return tale.Narration().IsValid() && settled(app::ApplicationState::MainMenu); }, 30.0);

        StepMeter meter;
        engine::Runtime::Current().Service<engine::AudioMixer>().SetMonitor(
            [&meter](const float* samples, size_t frames) { meter.Feed(samples, frames); });
        run.For(1.0);
        // Scroll to the screen before the bedtime one, then measure the day music there alone.
        auto toScreen = [&](int index) {
            scroller.ScrollTo(*scroller.screens[static_cast<size_t>(index)]).Forget();
            run.Until([&] { return !scroller.IsScrolling(); }, 10.0);
        };
        toScreen(1);
        run.For(0.5);
        meter.Reset();
        run.For(2.0);
        const float dayAlone = meter.Largest();
        scroller.ScrollTo(*scroller.screens[2]).Forget();
        run.Until([&] { return !scroller.IsScrolling(); }, 10.0);
        meter.Reset();
        run.For(1.0);  // the swap: Enter plays the night music at once and fades the day music out
        const float aroundSwap = meter.Largest();
        run.For(0.5);
        meter.Reset();
        run.For(2.0);
        const float nightAlone = meter.Largest();

        // The book, tapped as the child does (its click action), twice.
        double firstVirtual = 0, firstWork = 0, secondVirtual = 0, secondWork = 0;
        for (int opening = 0; opening < 2; ++opening) {
            bool opened = false;
            auto subscription = book.OnOpened.Subscribe([&] { opened = true; });
            book.SetBlock(false);
            book.Open().Forget();
            book.SetBlock(true);
            run.Until([&] { return opened; }, 10.0);
            auto span = run.Until([&] { return tale.Narration().IsPlaying(); }, 10.0);
            (opening == 0 ? firstVirtual : secondVirtual) = span.elapsed;
            (opening == 0 ? firstWork : secondWork) = span.work;
            tale.Close().Forget();
            run.Until([&] { return !tale.IsOpened(); }, 10.0);
            run.For(1.5);
        }

        std::printf("Headless, no drawing, real time, one run:\n");
        std::printf("  map's first second after it is built: worst frame %.1f ms, %.1f ms of work\n",
                    arrival.worst, arrival.work);
        std::printf("  book opened to narration playing, first opening: %.0f ms (1000 designed), %.1f ms of work\n",
                    firstVirtual, firstWork);
        std::printf("  book opened to narration playing, second opening: %.0f ms (1000 designed), %.1f ms of work\n",
                    secondVirtual, secondWork);
        std::printf("  largest output sample step: day music alone %.4f, around the swap %.4f, night music alone %.4f\n",
                    dayAlone, aroundSwap, nightAlone);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bedtime: %s\n", e.what());
        return 1;
    }
    return 0;
}
