// Start-up cost: from process start until the first frame of the loading scene has been presented, side by
// side with a bare SDL program that opens a window of the same size and presents one frame (this executable
// run with --bare-sdl-frame). Each program writes the CLOCK_MONOTONIC time of its first present to the pipe
// named by BERRYLAND_FIRST_PRESENT_FD (the engine's RenderSystem does it for the app), which is compared with
// the time of its spawn; the time to exit, teardown included, is kept as a second figure. The app's run is
// `berryland --frames 1` on a fresh data folder per run. The target: under 150 ms with a warm disk, and at
// most twice the bare program. Without a display set SDL_VIDEODRIVER (dummy or offscreen); it defaults to
// dummy here.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/PackedPicture.h"
#include "engine/render/ScaledCopy.h"
#include "engine/render/SdlImageLibrary.h"
#include "engine/render/SurfacePtr.h"
#include "BuildPaths.h"

extern char** environ;

namespace {

constexpr int WindowWidth = 1280;
constexpr int WindowHeight = 720;

int BareSdlFrame() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth,
                                          WindowHeight, SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (const char* fd = std::getenv("BERRYLAND_FIRST_PRESENT_FD")) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::string text = std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
        if (write(std::atoi(fd), text.data(), text.size()) < 0) return 1;
        close(std::atoi(fd));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

std::filesystem::path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }

struct Timing {
    double toFirstPresent;  // seconds from spawn
    double toExit;
};

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Spawns the program with its output dropped and a pipe for the time of its first present, and waits for it;
// throws when it fails or reports no present.
Timing TimeRun(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The write end is handed to the child at a fixed number, without close-on-exec.
    constexpr int ChildFd = 3;
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ChildFd);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "BERRYLAND_FIRST_PRESENT_FD=", 27) != 0) env.emplace_back(*e);
    }
    env.push_back("BERRYLAND_FIRST_PRESENT_FD=" + std::to_string(ChildFd));
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    char text[64] = {};
    ssize_t n = read(pipeFds[0], text, sizeof text - 1);
    close(pipeFds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
    if (n <= 0) throw std::runtime_error(args[0] + " presented no frame");
    // steady_clock is CLOCK_MONOTONIC, the clock the programs write.
    std::chrono::steady_clock::time_point presented{std::chrono::nanoseconds(std::atoll(text))};
    return {Seconds(start, presented), Seconds(start, end)};
}

// Each iteration runs the bare program and then the app, so that a change in the machine's load weighs on
// both figures alike. The iteration time is the app's time to its first present; the counters give both
// means, their ratio (the target: at most 2), the best run of each, and the means to exit.
void BM_FirstLoadingFrameAgainstBareSdl(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / ("berryland-startup-" + std::to_string(getpid()));
    std::vector<std::string> bare = {Self().string(), "--bare-sdl-frame"};
    std::vector<std::string> app = {(Self().parent_path() / "berryland").string(), "--frames", "1", "--window",
                                    "1280x720", "--data-dir", data.string()};
    TimeRun(bare);  // warms the disk cache
    TimeRun(app);
    double bareSum = 0, appSum = 0, bareBest = 1e9, appBest = 1e9, bareExit = 0, appExit = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        Timing b = TimeRun(bare);
        Timing a = TimeRun(app);
        state.SetIterationTime(a.toFirstPresent);
        bareSum += b.toFirstPresent;
        appSum += a.toFirstPresent;
        bareBest = std::min(bareBest, b.toFirstPresent);
        appBest = std::min(appBest, a.toFirstPresent);
        bareExit += b.toExit;
        appExit += a.toExit;
    }
    std::filesystem::remove_all(data);
    auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1000.0 * bareSum / n;
    state.counters["app_ms"] = 1000.0 * appSum / n;
    state.counters["ratio"] = appSum / bareSum;
    state.counters["bare_best_ms"] = 1000.0 * bareBest;
    state.counters["app_best_ms"] = 1000.0 * appBest;
    state.counters["bare_exit_ms"] = 1000.0 * bareExit / n;
    state.counters["app_exit_ms"] = 1000.0 * appExit / n;
}
BENCHMARK(BM_FirstLoadingFrameAgainstBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The loading backdrop, the largest picture of the first frame, from its PNG and from its packed copy (the
// start-up path, on the threads the prefetch gives it): RGBA pixels in memory each time.
void BM_LoadingBackdropFromPng(benchmark::State& state) {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "Loading" / "backdrop.png";
    for (auto _ : state) {
        engine::SurfacePtr png(engine::SdlImage().IMG_Load(file.c_str()));
        if (!png) throw std::runtime_error("cannot read " + file.string());
        benchmark::DoNotOptimize(engine::ToRgba(png.get()));
    }
}
BENCHMARK(BM_LoadingBackdropFromPng)->Unit(benchmark::kMillisecond);

void BM_LoadingBackdropFromPackedCopy(benchmark::State& state) {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "Loading" / "backdrop.packed";
    for (auto _ : state) benchmark::DoNotOptimize(engine::PackedPicture::Load(file, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadingBackdropFromPackedCopy)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The backdrop's scaled copy at a 1280x720 window, the other half of what the prefetch makes of it.
void BM_LoadingBackdropScaledCopy(benchmark::State& state) {
    auto file = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "Loading" / "backdrop.packed";
    engine::SurfacePtr pixels = engine::PackedPicture::Load(file, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ScaledCopy::Make(pixels.get(), WindowWidth, WindowHeight,
                                                          engine::ScaledCopy::Layout::Plain,
                                                          static_cast<int>(state.range(0))));
}
BENCHMARK(BM_LoadingBackdropScaledCopy)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 1 && std::string(argv[1]) == "--bare-sdl-frame") return BareSdlFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
