/*
 * Decides whether the window is drawn by the graphics hardware or in software.
 * ChooseWindowRenderer follows an explicit request and otherwise judges the OpenGL renderer name
 * its probe returns. OpenGlProbeProcess finds that name in a second copy of the program, so that a
 * hanging driver stalls only the copy: Start launches it with a marker variable and a pipe, and
 * Result collects the answer. Program start has to test IsChild and hand over to RunChild, or the
 * copy would run as the full program.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace engine {

// An empty setting means Auto; the names must match exactly, including case.
WindowRenderer ParseWindowRenderer(std::string_view setting) {
    if (setting.empty()) return WindowRenderer::Auto;
    if (setting == "software") return WindowRenderer::Software;
    if (setting == "accelerated") return WindowRenderer::Accelerated;
    throw std::invalid_argument("Unknown renderer '" + std::string(setting) + "'");
}

bool IsSoftwareRasteriser(std::string_view openGlRenderer) {
    std::string name(openGlRenderer);
    // Lower case matches the list below. The unsigned char parameter matters because tolower is
    // undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

// SDL's video part must be running already, as RunChild arranges. Each failure gives an empty
// name.
std::string ProbeOpenGlRenderer() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GlRenderer = 0x1F01;
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
            // The text belongs to the context, so it is copied before the context is deleted.
            if (const unsigned char* text = get(GlRenderer)) name = reinterpret_cast<const char*>(text);
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

namespace {
constexpr const char* ProbeVariable = "BERRYLAND_PROBE_OPENGL";
constexpr int ProbeMilliseconds = 2000;
}  // namespace

bool HasGraphicsDevice() {
    for (const char* node : {"/dev/dri/renderD128", "/dev/dri/card0", "/dev/dri/card1", "/dev/nvidia0"}) {
        // Only the existence of the node is tested, not whether it can be opened.
        if (access(node, F_OK) == 0) return true;
    }
    return false;
}

bool OpenGlProbeProcess::IsChild() { return std::getenv(ProbeVariable) != nullptr; }

int OpenGlProbeProcess::RunChild() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    std::string name = ProbeOpenGlRenderer();
    SDL_Quit();
    std::fputs(name.c_str(), stdout);
    return name.empty() ? 1 : 0;
}

void OpenGlProbeProcess::Start() {
    int fds[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the child; the copy made onto descriptor 1
    // stays open there as its standard output.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    // The marker goes into a copied environment, so IsChild does not become true in this process.
    env.push_back(std::string(ProbeVariable) + "=1");
    std::vector<char*> envp;
    // The pointers lead into the strings of env, so env must be complete before they are taken.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, Result would never see the end of the output and would
    // wait out its time limit.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return;
    }
    pid_ = pid;
    pipe_ = fds[0];
}

std::string OpenGlProbeProcess::Result() {
    std::string name;
    bool late = false;
    // The time limit counts from this call, not from Start.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ProbeMilliseconds);
    while (pipe_ >= 0) {
        // The remaining time is worked out anew each round, so the limit covers the whole reading:
        // after 1500 ms, the next poll waits at most 500.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd p{pipe_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            late = true;
            break;
        }
        char buffer[256];
        ssize_t n = read(pipe_, buffer, sizeof buffer);
        // A read of 0 bytes means the child has closed its output, the normal end.
        if (n <= 0) break;
        name.append(buffer, static_cast<size_t>(n));
    }
    if (pipe_ >= 0) close(pipe_);
    pipe_ = -1;
    if (pid_ > 0) {
        // A driver that hangs must not hold the app back.
        if (late) kill(pid_, SIGKILL);
        int status = 0;
        // Collects the ended child, which would otherwise remain as a zombie process.
        waitpid(pid_, &status, 0);
        // Text from a child that was late, crashed or reported failure may be incomplete, so it
        // counts as no answer.
        if (late || !WIFEXITED(status) || WEXITSTATUS(status) != 0) name.clear();
        pid_ = -1;
    }
    return name;
}

OpenGlProbeProcess::~OpenGlProbeProcess() {
    // Result closes the pipe and collects the child when nobody asked for the answer. It resets
    // both members, so nothing is released twice.
    if (pid_ > 0 || pipe_ >= 0) Result();
}

WindowRenderer ChooseWindowRenderer(WindowRenderer requested, const std::function<std::string()>& probe) {
    // An explicit choice returns before the probe is called and so costs no waiting.
    if (requested != WindowRenderer::Auto) return requested;
    std::string name = probe();
    // An empty name means no working OpenGL was found, so it selects software just as a known
    // software rasteriser does.
    return name.empty() || IsSoftwareRasteriser(name) ? WindowRenderer::Software : WindowRenderer::Accelerated;
}

}  // namespace engine
