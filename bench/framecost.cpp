// Frame cost, in two parts.
// In the window: the app itself (berryland beside this executable, or --app=PATH) opens its real window on an
// X display, is taken to one screen by its bench run mode (BERRYLAND_BENCH_SCENE, see app/BenchScene.h), and
// after --warmup seconds the process's CPU time (every thread) and its resident memory are read over
// --seconds of the real clock (20 by default). Without DISPLAY this starts its own Xvfb for the run. With
// --base-app=PATH a second build (today's) runs each screen right after, so both see the same machine.
// Headless: each built game on this build's engine, reached the same way, and its frame drawn by the software
// back end at 1920x1080 (the engine's frame work and the drawing, every frame drawn), as a mean.
// Options: --window-only, --headless-only, --scenes=A,B,... The machine may be shared: figures are of one run.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/BenchScene.h"
#include "Application/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"

extern char** environ;

namespace {

const std::vector<std::string> Screens = {"Loading", "Onboarding", "Map"};
const std::vector<std::string> Games = {"PickCarrots",          "PickRaspberries", "WhoLivesWhere",
                                        "WhatGrowsWhere",       "Puzzle",          "Puzzle2",
                                        "PollinationOfFlowers", "RaspberryTreasure", "RaspberryTreasure2"};

struct Options {
    std::string app;
    std::string baseApp;
    double seconds = 20;
    double warmup = 7;
    bool window = true;
    bool headless = true;
    std::vector<std::string> scenes;
};

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

std::filesystem::path TempFolder(const std::string& what) {
    auto dir = std::filesystem::temp_directory_path() / ("berryland-framecost-" + std::to_string(getpid()) + "-" + what);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(rc));
    return pid;
}

// User and system time of every thread of the process, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) throw std::runtime_error("the app has gone");
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    double ticks = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> f; ++i)
        if (i >= 14) ticks += std::stod(f);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double RssMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

struct WindowFigures {
    double cpuPercent;
    double rssMb;
};

WindowFigures MeasureWindow(const std::string& app, const std::string& scene, const Options& o) {
    auto data = TempFolder("data");
    pid_t pid = Spawn({app, "--window", "1280x720", "--data-dir", data.string()}, {"BERRYLAND_BENCH_SCENE=" + scene});
    std::this_thread::sleep_for(std::chrono::duration<double>(o.warmup));
    auto t0 = std::chrono::steady_clock::now();
    double c0 = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(o.seconds));
    double c1 = CpuSeconds(pid);
    auto t1 = std::chrono::steady_clock::now();
    double rss = RssMegabytes(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(data);
    double wall = std::chrono::duration<double>(t1 - t0).count();
    return {100.0 * (c1 - c0) / wall, rss};
}

// A display of our own when there is none; gone with this object.
class OwnXvfb {
public:
    OwnXvfb() {
        if (std::getenv("DISPLAY")) return;
        std::string display = ":" + std::to_string(90 + getpid() % 60);
        pid_ = Spawn({"Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {});
        setenv("DISPLAY", display.c_str(), 1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ~OwnXvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

void RunWindow(const Options& o) {
    OwnXvfb x;
    std::printf("In a 1280x720 window on %s, CPU per second of the real clock over %.0f s (after %.0f s to get there):\n",
                std::getenv("DISPLAY"), o.seconds, o.warmup);
    std::printf("%-22s %10s %10s %12s %12s\n", "screen", "cpu %", "rss MB", "today cpu %", "today rss MB");
    for (const auto& scene : o.scenes) {
        WindowFigures now = MeasureWindow(o.app, scene, o);
        if (o.baseApp.empty()) {
            std::printf("%-22s %10.1f %10.1f\n", scene.c_str(), now.cpuPercent, now.rssMb);
        } else {
            WindowFigures before = MeasureWindow(o.baseApp, scene, o);
            std::printf("%-22s %10.1f %10.1f %12.1f %12.1f\n", scene.c_str(), now.cpuPercent, now.rssMb,
                        before.cpuPercent, before.rssMb);
        }
        std::fflush(stdout);
    }
}

// The mean time of a frame drawn in full by the software back end at the reference size, with the game
// running (its own updates are not timed).
double HeadlessFrameMs(const std::string& game, int frames) {
    auto data = TempFolder("headless");
    engine::Settings settings;
    settings.dataDir = data.string();
    double ms = 0;
    {
        engine::VirtualClock clock;
        engine::Runtime runtime(clock);
        app::Application application(runtime, settings);
        auto backend = engine::RenderBackend::CreateSoftware(static_cast<int>(engine::Letterbox::Reference.x),
                                                             static_cast<int>(engine::Letterbox::Reference.y));
        auto& render = engine::RenderSystem::Current();
        setenv("BERRYLAND_BENCH_SCENE", game.c_str(), 1);
        app::BenchScene bench;
        std::string sceneName = game + "MiniGame";
        auto step = [&] {
            clock.Advance(1.0 / 60.0);
            runtime.Step();
            bench.Step(application);
        };
        for (int i = 0; i < 60 * 30 && !engine::SceneManager::Current().IsLoaded(sceneName); ++i) step();
        if (!engine::SceneManager::Current().IsLoaded(sceneName)) throw std::runtime_error(game + " did not start");
        for (int i = 0; i < 240; ++i) step();  // past the curtain
        engine::DrawList list;
        render.SetBackend(backend.get());  // the letterbox of the reference size
        double total = 0;
        for (int i = 0; i < frames; ++i) {
            render.SetBackend(nullptr);
            step();
            render.SetBackend(backend.get());
            auto t0 = std::chrono::steady_clock::now();
            render.BuildFrame(list);
            backend->Draw(list);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        render.SetBackend(nullptr);
        ms = 1000.0 * total / frames;
    }
    std::filesystem::remove_all(data);
    return ms;
}

void RunHeadless(const Options& o) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetStderrEnabled(false);
    int frames = std::max(30, static_cast<int>(o.seconds * 6));
    std::printf("Headless, a software frame at 1920x1080 drawn in full, mean of %d frames:\n", frames);
    for (const auto& game : o.scenes) {
        if (std::find(Games.begin(), Games.end(), game) == Games.end()) continue;
        std::printf("%-22s %8.2f ms\n", game.c_str(), HeadlessFrameMs(game, frames));
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.app = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "berryland").string();
    o.scenes = Screens;
    o.scenes.insert(o.scenes.end(), Games.begin(), Games.end());
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            size_t n = std::strlen(name);
            return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char* v = value("--app=")) {
            o.app = v;
        } else if (const char* v = value("--base-app=")) {
            o.baseApp = v;
        } else if (const char* v = value("--seconds=")) {
            o.seconds = std::atof(v);
        } else if (const char* v = value("--warmup=")) {
            o.warmup = std::atof(v);
        } else if (const char* v = value("--scenes=")) {
            o.scenes = Split(v);
        } else if (a == "--window-only") {
            o.headless = false;
        } else if (a == "--headless-only") {
            o.window = false;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--app=PATH] [--base-app=PATH] [--seconds=N] [--warmup=N] [--scenes=A,B]"
                         " [--window-only|--headless-only]\n",
                         argv[0]);
            return 2;
        }
    }
    try {
        if (o.window) RunWindow(o);
        if (o.headless) RunHeadless(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "framecost: %s\n", e.what());
        return 1;
    }
    return 0;
}
