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
// Whether the machine has a graphics device a hardware OpenGL could drive (a DRM node or NVIDIA's device);
// without one, only a software OpenGL can exist and there is nothing to ask.
bool HasGraphicsDevice();

// ProbeOpenGlRenderer() asked in a child process (this executable run again with BERRYLAND_PROBE_OPENGL set,
// which main hands to RunChild), so that the driver's libraries, tens of megabytes for a software OpenGL, are
// never loaded into the app itself. Started early, it runs while the app starts.
class OpenGlProbeProcess {
public:
    static bool IsChild();
    // The child's whole run: prints the name and returns the exit status.
    static int RunChild();

    OpenGlProbeProcess() = default;
    ~OpenGlProbeProcess();
    OpenGlProbeProcess(const OpenGlProbeProcess&) = delete;
    OpenGlProbeProcess& operator=(const OpenGlProbeProcess&) = delete;

    void Start();
    // The name; empty when the child could not be started, failed, or took longer than two seconds.
    std::string Result();

private:
    int pid_ = -1;
    int pipe_ = -1;
};

// Auto resolved with `probe` (asked only then): software where the OpenGL is a software one or missing.
WindowRenderer ChooseWindowRenderer(WindowRenderer requested, const std::function<std::string()>& probe);

}  // namespace engine
