// Start-up cost: from process start until the first frame of the loading scene has been presented, side by
// side with a bare SDL program that opens a window of the same size and presents one frame (this executable
// run with --bare-sdl-frame). Both are timed from spawn to exit, so each figure also holds its own teardown;
// the app's run is `berryland --frames 1` on a fresh data folder per run. The target: under 150 ms with a
// warm disk, and at most twice the bare program. Without a display set SDL_VIDEODRIVER (dummy or offscreen);
// it defaults to dummy here.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

std::filesystem::path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }

// Spawns the program with its output dropped and waits for it; throws when it fails.
void Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(args[0] + " failed");
}

// Seconds from spawning the program until it has exited.
double TimeRun(const std::vector<std::string>& args) {
    auto start = std::chrono::steady_clock::now();
    Run(args);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs the bare program and then the app, so that a change in the machine's load weighs on
// both figures alike. The iteration time is the app's; the counters give both means, their ratio (the
// target: at most 2) and the best run of each.
void BM_FirstLoadingFrameAgainstBareSdl(benchmark::State& state) {
    auto data = std::filesystem::temp_directory_path() / ("berryland-startup-" + std::to_string(getpid()));
    std::vector<std::string> bare = {Self().string(), "--bare-sdl-frame"};
    std::vector<std::string> app = {(Self().parent_path() / "berryland").string(), "--frames", "1", "--window",
                                    "1280x720", "--data-dir", data.string()};
    Run(bare);  // warms the disk cache
    Run(app);
    double bareSum = 0, appSum = 0, bareBest = 1e9, appBest = 1e9;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        double b = TimeRun(bare);
        double a = TimeRun(app);
        state.SetIterationTime(a);
        bareSum += b;
        appSum += a;
        bareBest = std::min(bareBest, b);
        appBest = std::min(appBest, a);
    }
    std::filesystem::remove_all(data);
    auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = 1000.0 * bareSum / n;
    state.counters["app_ms"] = 1000.0 * appSum / n;
    state.counters["ratio"] = appSum / bareSum;
    state.counters["bare_best_ms"] = 1000.0 * bareBest;
    state.counters["app_best_ms"] = 1000.0 * appBest;
}
BENCHMARK(BM_FirstLoadingFrameAgainstBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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
