// The executable: parses the flags, opens the window (or runs headless) and runs the frame loop.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "engine/core/Clock.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "Application/Application.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceFacts.h"
#include "engine/input/EventSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturePrefetch.h"
#include "engine/render/WindowRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsError.h"
#include "BuildPaths.h"

// The sanitizer build reads the repository's suppressions by itself, so a run started by hand reports only
// leaks of our own code, not those of the system libraries loaded at run time.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_options() {
    return "suppressions=" BERRYLAND_SOURCE_DIR "/scripts/lsan.supp:print_suppressions=0";
}
#endif

namespace {

using Options = engine::Settings;

// settings.json is read from beside the executable, so an installed copy carries its own configuration.
std::filesystem::path SettingsFile() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("settings.json") : exe.parent_path() / "settings.json";
}

// The last frame of the run is the one written out.
void RequestScreenshot(const Options& o, long frame, long frames) {
    if (!o.screenshot.empty() && frame == frames - 1) engine::RenderSystem::Current().RequestScreenshot(o.screenshot);
}

int RunHeadless(const Options& o) {
    engine::VirtualClock clock;
    engine::Runtime runtime(clock);
    // The app first: its project registry must outlive every engine service made after it.
    app::Application application(runtime, o);
    auto backend = engine::RenderBackend::CreateSoftware(static_cast<int>(engine::Letterbox::Reference.x),
                                                         static_cast<int>(engine::Letterbox::Reference.y));
    engine::RenderSystem::Current().SetBackend(backend.get());
    engine::EventSystem::Current();
    long frames = o.frames < 0 ? (o.screenshot.empty() ? 600 : 1) : o.frames;
    app::BenchScene bench;
    for (long f = 0; f < frames; ++f) {
        RequestScreenshot(o, f, frames);
        clock.Advance(1.0 / 60.0);
        runtime.Step();
        bench.Step(application);
    }
    engine::RenderSystem::Current().SetBackend(nullptr);
    return 0;
}

int RunWindowed(const Options& o) {
    // Which OpenGL there is, asked of a child process while this one starts.
    engine::OpenGlProbeProcess openGl;
    if (engine::ParseWindowRenderer(o.renderer) == engine::WindowRenderer::Auto && engine::HasGraphicsDevice())
        openGl.Start();
    // The loading scene's art is the slowest part of its first frame to make: decode it while SDL starts and
    // the app is built rather than after, and make its backdrop ready to draw at the window's size when that
    // size is known now (a full-screen window's is not).
    std::optional<SDL_Point> screenSize;
    if (!o.fullscreen) {
        engine::Rect area = engine::Letterbox{{static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)}}
                                .ScreenArea();
        screenSize = SDL_Point{static_cast<int>(area.width), static_cast<int>(area.height)};
    }
    std::optional<engine::TexturePrefetch> loadingArt;
    loadingArt.emplace(BERRYLAND_CONTENT_DIR, engine::TexturePrefetch::KeysUnder(BERRYLAND_CONTENT_DIR, "Loading"),
                       screenSize);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error("SDL_Init failed: {}", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Berryland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.windowWidth,
                                          o.windowHeight, flags);
    if (!window) {
        engine::Log::Error("SDL_CreateWindow failed: {}", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    try {
        engine::WindowRenderer kind =
            engine::ChooseWindowRenderer(engine::ParseWindowRenderer(o.renderer), [&] { return openGl.Result(); });
        auto backend = kind == engine::WindowRenderer::Software ? engine::RenderBackend::CreateSoftwareForWindow(window)
                                                                : engine::RenderBackend::CreateForWindow(window);
        engine::RealClock clock;
        engine::Runtime runtime(clock);
        app::Application application(runtime, o);
        engine::Log::Info("The window is drawn by the {} renderer", backend->IsSoftware() ? "software" : "accelerated");
        loadingArt->HandTo(engine::TextureCache::Current(), backend.get());
        auto& render = engine::RenderSystem::Current();
        render.SetBackend(backend.get());
        engine::EventSystem::Current();
        engine::SdlInputSource input(engine::Input::Current());
        engine::Device* device = application.PlatformDevice();
        bool running = true;
        long frames = o.frames < 0 && !o.screenshot.empty() ? 1 : o.frames;
        engine::ThreadSleeper sleeper;
        engine::FramePacer pacer(clock, sleeper);
        SDL_DisplayMode mode{};
        pacer.SetDisplay(SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0,
                         backend->PresentsWithVsync());
        app::BenchScene bench;
        for (long frame = 0; running && (frames < 0 || frame < frames); ++frame) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                input.Handle(e, render.GetLetterbox());
                if (device) device->HandleEvent(e);
                if (e.type == SDL_QUIT) running = false;
                // The window's picture is gone or stale: draw the next frame whatever it holds.
                if (e.type == SDL_WINDOWEVENT &&
                    (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN))
                    render.Invalidate();
                if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) render.Invalidate();
            }
            RequestScreenshot(o, frame, frames);
            runtime.Step();
            bench.Step(application);
            // The loading scene holds what it shows by now; the rest goes when nothing else needs it.
            loadingArt.reset();
            // The sound device opens once the first frame is up: opening it can take a sound server tens of
            // milliseconds. Until then the frame loop pulls the mixer, so nothing started is lost.
            if (frame == 0) runtime.Service<engine::AudioMixer>().OpenDevice();
            if (device) pacer.SetTargetRate(device->TargetFrameRate());
            if (frames < 0 || frame + 1 < frames) pacer.EndFrame(render.LastFrameDrawn());
        }
        render.SetBackend(nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        status = 1;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

// A screenshot that could not be written is known before the run rather than at its last frame.
std::optional<std::string> ScreenshotProblem(const std::string& file) {
    if (file.empty()) return std::nullopt;
    std::filesystem::path path(file);
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "is a folder";
    if (!std::filesystem::is_directory(folder, ec)) return "is in a folder that does not exist";
    if (::access(folder.c_str(), W_OK) != 0) return "is in a folder that cannot be written";
    return std::nullopt;
}

int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(engine::Settings::Usage(), stdout);
            return 0;
        }
    }
    Options options;
    try {
        options = engine::Settings::Load(SettingsFile(), args);
    } catch (const engine::SettingsError& e) {
        std::fprintf(stderr, "berryland: %s\n%s", e.what(), engine::Settings::Usage());
        return 2;
    }
    if (auto problem = ScreenshotProblem(options.screenshot)) {
        std::fprintf(stderr, "berryland: the screenshot %s %s\n", options.screenshot.c_str(), problem->c_str());
        return 2;
    }
    std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir, engine::ProcessEnvironment());
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    if (ec) {
        std::fprintf(stderr, "berryland: cannot create the data folder %s: %s\n", dataFolder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    options.dataDir = dataFolder.string();
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}

}  // namespace

int main(int argc, char** argv) {
    if (engine::OpenGlProbeProcess::IsChild()) return engine::OpenGlProbeProcess::RunChild();
    // Whatever fails past the checks ends the run with its message and a status, not an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "berryland: %s\n", e.what());
        return 1;
    }
}
