// The executable: parses the flags, opens the window (or runs headless) and runs the frame loop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "Application/Application.h"

namespace {

struct Options {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    long frames = -1;
    std::string dataDir;
};

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: berryland [--window WxH] [--fullscreen] [--headless] [--frames N] [--data-dir DIR]\n");
}

bool ParseSize(const std::string& text, int& w, int& h) {
    int pw = 0, ph = 0;
    char x = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &pw, &x, &ph) != 3 || (x != 'x' && x != 'X') || pw <= 0 || ph <= 0)
        return false;
    w = pw;
    h = ph;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--window") {
            if (!value(v) || !ParseSize(v, o.width, o.height)) return false;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.frames = std::strtol(v.c_str(), &end, 10);
            if (*end != '\0' || o.frames < 0) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else {
            return false;
        }
    }
    return true;
}

int RunHeadless(const Options& o) {
    engine::VirtualClock clock;
    engine::Runtime runtime(clock);
    app::Application application(runtime, app::ApplicationSettings{o.dataDir, {}, false});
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
    SDL_Window* window = SDL_CreateWindow("Berryland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                          o.height, flags);
    if (!window) {
        engine::Log::Error("SDL_CreateWindow failed: {}", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    engine::RealClock clock;
    engine::Runtime runtime(clock);
    app::Application application(runtime, app::ApplicationSettings{o.dataDir, {}, false});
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
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    if (!options.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.dataDir, ec);
    }
    return options.headless ? RunHeadless(options) : RunWindowed(options);
}
