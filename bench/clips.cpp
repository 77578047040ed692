// The clip services against their targets: frames without a picture while the presenter switches from one
// built clip to the next (20 switches on the engine's players), and downloading the 24 clips of one
// language from a loopback server through the storage service against `curl` fetching the same files one
// after another. Frames run on virtual time, back to back, as in a headless run; the download's wait for
// the loading view costs frames, not wall time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "Services/VideoPlaying/ClipsLoader.h"
#include "Services/VideoPlaying/EngineMediaPlayer.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "engine/testing/TestHost.h"
#include "tests/app/VideoPlaying/FakeVideo.h"
#include "tests/app/support/ClipServiceFakes.h"
#include "tests/engine/cloud/LoopbackHttpServer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const fs::path Clips = fs::path(BERRYLAND_BUCKET_DIR) / "Android" / "EN";

// Runs frames back to back until `done`; the workers run beside on their own cores.
void RunUntil(engine::TestHost& host, const std::function<bool()>& done) {
    while (!done()) host.RunFrames(1);
}

fs::path TempFolder(const char* name) {
    auto dir = fs::temp_directory_path() / (std::string("berryland-bench-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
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
        const auto startFrame = host.GetTime().frameCount;
        for (int i = 0; i <= Switches; ++i) {
            auto play = clips[i]->Play({});
            engine::Task<> next;
            if (i < Switches) {
                clips.push_back(player.GetClip(names[static_cast<size_t>(i + 1) % names.size()]));
                next = clips.back()->Preload();
            }
            auto lastFrame = host.GetTime().frameCount;
            RunUntil(host, [&] {
                if (host.GetTime().frameCount != lastFrame) {
                    lastFrame = host.GetTime().frameCount;
                    shown = shown || stack.ShowsPicture();
                    gaps += shown && !stack.ShowsPicture();
                }
                return play.IsCompleted();
            });
            if (i > 0) clips[static_cast<size_t>(i - 1)]->Release();
        }
        state.counters["gap_frames"] = static_cast<double>(gaps);
        state.counters["frames"] = static_cast<double>(host.GetTime().frameCount - startFrame);
        state.counters["switches"] = Switches;
    }
}
BENCHMARK(BM_SwitchGapFrames)->Iterations(1)->Unit(benchmark::kSecond);

namespace {

// The 24 clips of EN behind a loopback server, as the bucket layout has them.
struct ServedBucket {
    testing_support::LoopbackHttpServer server;
    std::vector<std::string> stems;
    std::vector<std::string> urls;
    ServedBucket() {
        for (auto clip : app::ClipsLoader::LoadableClips()) {
            std::string stem(app::ToString(clip));
            std::string route = "/bucket/Android/EN/" + stem + "_EN.mp4";
            server.Serve(route, testing_support::LoopbackHttpServer::Route::File(Clips / (stem + "_EN.mp4")));
            stems.push_back(stem);
            urls.push_back(server.Url(route));
        }
    }
};

}  // namespace

static void BM_Download24Clips(benchmark::State& state) {
    if (!fs::exists(Clips / "Fribi_1_EN.mp4")) {
        state.SkipWithError("content not built");
        return;
    }
    ServedBucket bucket;
    engine::TestHost host;
    testing_support::FakeLanguage language;
    testing_support::FakeInternet internet;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = TempFolder("clips");
        app::FirebaseStorageService storage(language, internet,
                                            app::ClipServicesSettings{data, bucket.server.Url("/bucket"), ""});
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point firstByte{};
        auto p = storage.DownloadingProgress.Subscribe([&](const app::DownloadingProgress&) {
            if (firstByte == std::chrono::steady_clock::time_point{}) firstByte = std::chrono::steady_clock::now();
        });
        auto load = storage.LoadFilesToLocal(bucket.stems, true);
        RunUntil(host, [&] { return load.IsCompleted(); });
        state.counters["before_first_byte_ms"] =
            std::chrono::duration<double, std::milli>(firstByte - t0).count();
        if (!load.GetResult()) state.SkipWithError("the clips did not all arrive");
        state.PauseTiming();
        fs::remove_all(data);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Download24Clips)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Curl24Clips(benchmark::State& state) {
    if (!fs::exists(Clips / "Fribi_1_EN.mp4")) {
        state.SkipWithError("content not built");
        return;
    }
    ServedBucket bucket;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = TempFolder("curl");
        std::vector<std::string> args = {"curl", "-s", "-f"};
        for (size_t i = 0; i < bucket.urls.size(); ++i) {
            args.push_back("-o");
            args.push_back((data / (bucket.stems[i] + "_EN.mp4")).string());
            args.push_back(bucket.urls[i]);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        state.ResumeTiming();
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) < 0 ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("curl failed");
        state.PauseTiming();
        fs::remove_all(data);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Curl24Clips)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
