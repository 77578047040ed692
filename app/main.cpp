// The executable: parses the flags, opens the window (or runs headless) and runs the frame loop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace {

struct Options {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    long frames = -1;
    std::string dataDir;
    std::string screenshot;
};

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: berryland [--window WxH] [--fullscreen] [--headless] [--frames N] [--data-dir DIR]\n"
                 "                 [--screenshot FILE]\n");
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
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// The last frame of the run is the one written out.
void RequestScreenshot(const Options& o, long frame, long frames) {
    if (!o.screenshot.empty() && frame == frames - 1) engine::RenderSystem::Current().RequestScreenshot(o.screenshot);
}

int RunHeadless(const Options& o) {
    engine::VirtualClock clock;
    engine::Runtime runtime(clock);
    auto backend = engine::RenderBackend::CreateSoftware(static_cast<int>(engine::Letterbox::Reference.x),
                                                         static_cast<int>(engine::Letterbox::Reference.y));
    engine::RenderSystem::Current().SetBackend(backend.get());
    engine::EventSystem::Current();
    long frames = o.frames < 0 ? (o.screenshot.empty() ? 600 : 1) : o.frames;
    for (long f = 0; f < frames; ++f) {
        RequestScreenshot(o, f, frames);
        clock.Advance(1.0 / 60.0);
        runtime.Step();
    }
    engine::RenderSystem::Current().SetBackend(nullptr);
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
    int status = 0;
    try {
        auto backend = engine::RenderBackend::CreateForWindow(window);
        engine::RealClock clock;
        engine::Runtime runtime(clock);
        auto& render = engine::RenderSystem::Current();
        render.SetBackend(backend.get());
        engine::EventSystem::Current();
        engine::SdlInputSource input(engine::Input::Current());
        bool running = true;
        long frames = o.frames < 0 && !o.screenshot.empty() ? 1 : o.frames;
        for (long frame = 0; running && (frames < 0 || frame < frames); ++frame) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                input.Handle(e, render.GetLetterbox());
                if (e.type == SDL_QUIT) running = false;
            }
            RequestScreenshot(o, frame, frames);
            runtime.Step();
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
