// The executable: parses the flags, opens the window (or runs headless) and runs the frame loop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "Application/Application.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceFacts.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsError.h"

namespace {

using Options = engine::Settings;

// settings.json is read from beside the executable, so an installed copy carries its own configuration.
std::filesystem::path SettingsFile() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("settings.json") : exe.parent_path() / "settings.json";
}

int RunHeadless(const Options& o) {
    engine::VirtualClock clock;
    engine::Runtime runtime(clock);
    app::Application application(runtime, o);
    long frames = o.frames < 0 ? 600 : o.frames;
    for (long f = 0; f < frames; ++f) {
        clock.Advance(1.0 / 60.0);
        runtime.Step();
    }
    return 0;
}

int RunWindowed(const Options& o) {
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
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    engine::RealClock clock;
    engine::Runtime runtime(clock);
    app::Application application(runtime, o);
    bool running = true;
    long frame = 0;
    while (running && (o.frames < 0 || frame < o.frames)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
        }
        runtime.Step();
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 0x8c, 0xd3, 0xf5, 0xff);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        ++frame;
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = engine::Settings::Load(SettingsFile(), std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::SettingsError& e) {
        std::fprintf(stderr, "berryland: %s\n%s", e.what(), engine::Settings::Usage());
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
