#pragma once
#include <functional>
#include <string>
#include <string_view>

struct SDL_Window;

namespace engine {

// How a window is drawn: by SDL's accelerated renderer (OpenGL and the like), or by SDL's software renderer
// into the window's own surface, where the back end's fast paths apply. A software OpenGL (llvmpipe,
// softpipe) costs several cores for what the software renderer draws on one, so Auto takes the software one
// there and the accelerated one on a real GPU.
enum class WindowRenderer { Auto, Software, Accelerated };

// "software", "accelerated", or empty for Auto; anything else throws std::invalid_argument.
WindowRenderer ParseWindowRenderer(std::string_view setting);
// Whether an OpenGL renderer name is a rasteriser on the CPU.
bool IsSoftwareRasteriser(std::string_view openGlRenderer);
// The name the OpenGL driver gives, asked on a hidden window of its own (SDL's video must be up); empty when
// there is no OpenGL.
std::string ProbeOpenGlRenderer();
// Auto resolved with `probe` (asked only then): software where the OpenGL is a software one or missing.
WindowRenderer ChooseWindowRenderer(WindowRenderer requested, const std::function<std::string()>& probe);

}  // namespace engine
