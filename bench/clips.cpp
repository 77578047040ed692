// The clip services against their targets: frames without a picture while the presenter switches from one
// built clip to the next (20 switches on the engine's players). Frames run on virtual time, back to back, as
// in a headless run; switch_frames_max is the most frames from a clip's end to the next clip raised on top.
// The clip downloads are measured in download.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Services/VideoPlaying/ClipsLoader.h"
#include "Services/VideoPlaying/EngineMediaPlayer.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "engine/testing/TestHost.h"
#include "tests/app/VideoPlaying/FakeVideo.h"
#include "tests/app/support/ClipServiceFakes.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const fs::path Clips = fs::path(BERRYLAND_BUCKET_DIR) / "Android" / "EN";

// Runs frames back to back until `done`; the workers run beside on their own cores.
void RunUntil(engine::TestHost& host, const std::function<bool()>& done) {
    while (!done()) host.RunFrames(1);
}

}  // namespace

static void BM_SwitchGapFrames(benchmark::State& state) {
    if (!fs::exists(Clips / "Fribi_1_EN.mp4")) {
        state.SkipWithError("content not built");
        return;
    }
    const auto names = app::ClipsLoader::LoadableClips();
    constexpr int Switches = 20;
    for (auto _ : state) {
        engine::TestHost host;
        testing_support::SurfaceStack stack;
        app::MediaPlayerPool pool;
        app::VideoPresenter presenter(pool);
        app::ClipReferencesContainer references;
        testing_support::FakeLanguage language;
        app::VideoPlayer player(references, presenter, language, app::ClipServicesSettings{Clips, "", ""});
        pool.Init([&] { return std::make_unique<app::EngineMediaPlayer>(host.GetRuntime()); });
        presenter.SetPresenters(&stack.first, &stack.second);

        std::vector<std::shared_ptr<app::CustomVideoClip>> clips{player.GetClip(names[0])};
        auto first = clips[0]->Preload();
        RunUntil(host, [&] { return first.IsCompleted(); });
        bool shown = false;
        long gaps = 0;
        // From a clip's end (the next one's Play) to the frame the next clip's surface is raised on top.
        long switchFramesMax = 0;
        const auto startFrame = host.GetTime().frameCount;
        for (int i = 0; i <= Switches; ++i) {
            auto play = clips[i]->Play({});
            engine::Task<> next;
            if (i < Switches) {
                clips.push_back(player.GetClip(names[static_cast<size_t>(i + 1) % names.size()]));
                next = clips.back()->Preload();
            }
            auto lastFrame = host.GetTime().frameCount;
            const auto playFrame = lastFrame;
            auto* topAtEnd = stack.Top();
            bool raised = i == 0;
            RunUntil(host, [&] {
                if (host.GetTime().frameCount != lastFrame) {
                    lastFrame = host.GetTime().frameCount;
                    if (!raised && stack.Top() != topAtEnd) {
                        raised = true;
                        switchFramesMax = std::max(switchFramesMax, static_cast<long>(lastFrame - playFrame));
                    }
                    shown = shown || stack.ShowsPicture();
                    gaps += shown && !stack.ShowsPicture();
                }
                return play.IsCompleted();
            });
            if (i > 0) clips[static_cast<size_t>(i - 1)]->Release();
        }
        state.counters["gap_frames"] = static_cast<double>(gaps);
        state.counters["switch_frames_max"] = static_cast<double>(switchFramesMax);
        state.counters["frames"] = static_cast<double>(host.GetTime().frameCount - startFrame);
        state.counters["switches"] = Switches;
    }
}
BENCHMARK(BM_SwitchGapFrames)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
