// MediaPlayer costs on a 1280x720 H.264 + AAC clip: CPU time to decode and upload it against
// `ffmpeg -i CLIP -f null -` on the same clip, time from Open to the first picture, and memory per open
// player; the same first-picture time for the onboarding's shipped videos.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/testing/TestHost.h"
#include "engine/video/MediaPlayer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path& Clip720() {
    static const fs::path file = [] {
        fs::path f = fs::temp_directory_path() / "berryland-bench-720p-v1.mp4";
        if (!fs::exists(f)) {
            fs::path work = f;
            work += ".tmp" + std::to_string(::getpid()) + ".mp4";
            std::string cmd =
                "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1280x720:rate=30:duration=10 -f lavfi -i "
                "sine=frequency=440:duration=10 -c:v libx264 -preset medium -pix_fmt yuv420p -c:a aac '" +
                work.string() + "'";
            if (std::system(cmd.c_str()) != 0) return fs::path();
            fs::rename(work, f);
        }
        return f;
    }();
    return file;
}

double CpuSeconds(const rusage& r) {
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

double SelfCpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return CpuSeconds(r);
}

// CPU seconds `ffmpeg -i CLIP -f null -` takes on the clip.
double FfmpegCpu(const fs::path& clip) {
    std::string path = clip.string();
    std::vector<const char*> argv = {"ffmpeg", "-nostdin", "-v", "error", "-i", path.c_str(), "-f", "null", "-", nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, const_cast<char* const*>(argv.data()), environ) != 0) return -1;
    int status = 0;
    rusage r{};
    wait4(pid, &status, 0, &r);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? CpuSeconds(r) : -1;
}

// An SDL software renderer on the dummy video driver, so the bench pays for the texture upload too.
struct Uploader {
    Uploader() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~Uploader() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Upload(const engine::VideoFrame& f) {
        if (!renderer) return;
        if (!texture) texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, f.width, f.height);
        SDL_UpdateYUVTexture(texture, nullptr, f.planes[0], f.pitches[0], f.planes[1], f.pitches[1], f.planes[2], f.pitches[2]);
        ++uploads;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int uploads = 0;
};

void BM_DecodeAndUploadVsFfmpeg(benchmark::State& state) {
    const fs::path& clip = Clip720();
    if (clip.empty()) return state.SkipWithError("ffmpeg could not make the clip");
    Uploader uploader;
    double ours = 0, theirs = 0;
    int pictures = 0;
    for (auto _ : state) {
        engine::TestHost host;  // virtual clock: each frame waits for its picture, so this runs flat out
        engine::MediaPlayer player(host.GetRuntime());
        double before = SelfCpu();
        player.Open(clip, true);
        uint64_t serial = 0;
        host.RunUntil([&] {
            if (player.CurrentFrame() && player.FrameSerial() != serial) {
                serial = player.FrameSerial();
                uploader.Upload(*player.CurrentFrame());
                ++pictures;
            }
            return player.IsFinished();
        }, 60.0);
        ours += SelfCpu() - before;
        theirs += FfmpegCpu(clip);
    }
    state.counters["our_cpu_s"] = ours / static_cast<double>(state.iterations());
    state.counters["ffmpeg_cpu_s"] = theirs / static_cast<double>(state.iterations());
    state.counters["ratio"] = ours / theirs;  // target: at most 1.3
    state.counters["pictures"] = static_cast<double>(pictures) / static_cast<double>(state.iterations());
    state.counters["uploaded"] = uploader.renderer ? 1 : 0;
}
BENCHMARK(BM_DecodeAndUploadVsFfmpeg)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OpenToFirstFrame(benchmark::State& state) {
    const fs::path& clip = Clip720();
    if (clip.empty()) return state.SkipWithError("ffmpeg could not make the clip");
    engine::TestHost host;
    engine::MediaPlayer player(host.GetRuntime());
    for (auto _ : state) {
        bool ready = false;
        auto sub = player.FirstFrameReady.Subscribe([&] { ready = true; });
        auto start = std::chrono::steady_clock::now();
        player.Open(clip);
        host.RunUntil([&] { return ready; }, 60.0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_OpenToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);  // target: < 150 ms

// A slide of the onboarding opens its shipped video in the frame the slide starts; this is the time from
// that open to the first picture, for each of the three shipped videos in turn.
void BM_OnboardingVideoFirstFrame(benchmark::State& state) {
    const fs::path clip = fs::path(BERRYLAND_CONTENT_DIR) / "Clips" /
                          ("Onboarding" + std::to_string(state.range(0)) + "_EN.mp4");
    if (!fs::exists(clip)) return state.SkipWithError("content not built");
    engine::TestHost host;
    engine::MediaPlayer player(host.GetRuntime());
    for (auto _ : state) {
        bool ready = false;
        auto sub = player.FirstFrameReady.Subscribe([&] { ready = true; });
        auto start = std::chrono::steady_clock::now();
        player.Open(clip);
        host.RunUntil([&] { return ready; }, 60.0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_OnboardingVideoFirstFrame)
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);  // target: < 150 ms

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_MemoryPerPlayer(benchmark::State& state) {
    const fs::path& clip = Clip720();
    if (clip.empty()) return state.SkipWithError("ffmpeg could not make the clip");
    constexpr int Players = 6;
    double perPlayer = 0;
    for (auto _ : state) {
        engine::TestHost host;
        {  // warm the codec tables and the allocator so the figure is what each player adds
            engine::MediaPlayer warm(host.GetRuntime());
            warm.Open(clip, true);
            host.RunFor(0.5);
        }
        double before = ResidentMegabytes();
        std::vector<std::unique_ptr<engine::MediaPlayer>> players;
        for (int i = 0; i < Players; ++i) {
            players.push_back(std::make_unique<engine::MediaPlayer>(host.GetRuntime()));
            players.back()->Open(clip, i % 2 == 0);  // half playing, half resting on their first picture
        }
        host.RunFor(1.0);
        perPlayer = (ResidentMegabytes() - before) / Players;
    }
    state.counters["MB_per_player"] = perPlayer;  // target: under 40
}
BENCHMARK(BM_MemoryPerPlayer)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
