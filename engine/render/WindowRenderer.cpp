#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

WindowRenderer ParseWindowRenderer(std::string_view setting) {
    if (setting.empty()) return WindowRenderer::Auto;
    if (setting == "software") return WindowRenderer::Software;
    if (setting == "accelerated") return WindowRenderer::Accelerated;
    throw std::invalid_argument("Unknown renderer '" + std::string(setting) + "'");
}

bool IsSoftwareRasteriser(std::string_view openGlRenderer) {
    std::string name(openGlRenderer);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

std::string ProbeOpenGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GlRenderer = 0x1F01;
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
            if (const unsigned char* text = get(GlRenderer)) name = reinterpret_cast<const char*>(text);
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

WindowRenderer ChooseWindowRenderer(WindowRenderer requested, const std::function<std::string()>& probe) {
    if (requested != WindowRenderer::Auto) return requested;
    std::string name = probe();
    return name.empty() || IsSoftwareRasteriser(name) ? WindowRenderer::Software : WindowRenderer::Accelerated;
}

}  // namespace engine
