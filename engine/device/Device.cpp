/*
 * Collects the machine's facts once, at construction, and afterwards serves them from members. SDL
 * events pass through HandleEvent, which keeps the focus and pause state and raises an event only
 * when that state changes. URLs pass a scheme and character check before the opener sees them.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/device/DeviceFacts.h"
#include "BuildPaths.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string, which callers treat as "not known".
std::string ReadText(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ReadDeviceModel() {
    // The trailing whitespace is trimmed so that a product name of nothing but a newline counts as
    // empty and falls through to uname.
    std::string product = ReadText("/sys/devices/virtual/dmi/id/product_name");
    while (!product.empty() && std::isspace(static_cast<unsigned char>(product.back()))) product.pop_back();
    if (!product.empty()) return product;
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "unknown";
}

}  // namespace

// The region is resolved from options_, not from the parameter, which has been moved from by then.
// This relies on options_ being declared before region_ in the class.
Device::Device(Runtime& runtime, DeviceOptions options, std::unique_ptr<IReachabilityProbe> probe,
               std::unique_ptr<IUrlOpener> opener)
    : runtime_(&runtime),
      options_(std::move(options)),
      probe_(std::move(probe)),
      opener_(std::move(opener)),
      region_(ResolveRegion(options_.region, ProcessEnvironment())),
      model_(ReadDeviceModel()),
      osName_(OsNameFromOsRelease(ReadText("/etc/os-release"))) {
    // With an error_code a failure is logged instead of thrown, and construction goes on without
    // the folder.
    std::error_code ec;
    if (!options_.dataFolder.empty()) std::filesystem::create_directories(options_.dataFolder, ec);
    if (ec) Log::Error("Cannot create the data folder {}: {}", options_.dataFolder.string(), ec.message());
}

std::string Device::AppVersion() { return BERRYLAND_VERSION; }

bool Device::IsReachable() {
    // Offline wins before the probe is asked. Without a probe the network counts as reachable.
    if (options_.offline) return false;
    return probe_ ? probe_->IsReachable() : true;
}

void Device::HandleEvent(const SDL_Event& e) {
    // The member is updated before the event is raised, so a handler that reads HasFocus() sees
    // the new value. Repeats are dropped.
    auto setFocus = [this](bool f) {
        if (f == focused_) return;
        focused_ = f;
        FocusChanged.Raise(f);
    };
    auto setPaused = [this](bool p) {
        if (p == paused_) return;
        paused_ = p;
        PauseChanged.Raise(p);
    };
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: setFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: setFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
                default: break;
            }
            break;
        // Both background events ask for a pause; setPaused drops the second.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: QuitRequested.Raise(); break;
        default: break;
    }
}

void Device::SetScreenSaverEnabled(bool enabled) {
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

bool Device::IsOpenableUrl(const std::string& url) const {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    auto colon = url.find(':');
    if (colon == std::string::npos || colon + 1 >= url.size()) return false;
    std::string scheme = url.substr(0, colon);
    for (auto& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "https") return url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
    return scheme == "mailto" || (!options_.storeScheme.empty() && scheme == options_.storeScheme);
}

bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // The refused text is cut to 200 bytes and its control characters replaced, so it cannot
        // break up the log line.
        std::string shown = url.substr(0, 200);
        for (auto& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        Log::Warning("Refused to open a URL that is not mailto:, https: or the store's: {}", shown);
        return false;
    }
    return opener_ && opener_->Open(url);
}

}  // namespace engine
