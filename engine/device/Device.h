#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/device/IReachabilityProbe.h"
#include "engine/device/IUrlOpener.h"

union SDL_Event;

namespace engine {

struct DeviceOptions {
    std::string region;               // from settings; empty: from the locale
    std::filesystem::path dataFolder;  // resolved (see ResolveDataFolder); created by Device
    bool offline = false;             // forces IsReachable() to false
    std::string storeScheme = "market";
};

// Facts about the machine and the app's life cycle: region, versions, the data folder, reachability,
// focus/pause/quit (from SDL events fed in by the frame loop), frame rate, screen saver, time scale and
// URL opening. OpenURL takes only mailto:, https: and the store scheme, without spaces or control
// characters; anything else is refused with a warning and never reaches the opener. Main thread.
class Device {
public:
    Device(Runtime& runtime, DeviceOptions options, std::unique_ptr<IReachabilityProbe> probe,
           std::unique_ptr<IUrlOpener> opener);

    const std::string& RegionCode() const { return region_; }
    static std::string AppVersion();
    const std::string& DeviceModel() const { return model_; }
    const std::string& OsName() const { return osName_; }
    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }

    // Read at every call; false whenever the run is offline.
    bool IsReachable();

    // Feeds one SDL event; raises the events below on changes.
    void HandleEvent(const SDL_Event& event);
    Event<bool> FocusChanged;  // true: focus gained
    Event<bool> PauseChanged;  // true: the app went to the background (minimised)
    Event<> QuitRequested;
    bool HasFocus() const { return focused_; }
    bool IsPaused() const { return paused_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    void SetScreenSaverEnabled(bool enabled);

    float TimeScale() const { return runtime_->GetTime().timeScale; }
    void SetTimeScale(float scale) { runtime_->GetTime().timeScale = scale < 0.0f ? 0.0f : scale; }

    bool IsOpenableUrl(const std::string& url) const;
    // False when the URL is refused or the desktop could not be asked.
    bool OpenURL(const std::string& url);

private:
    Runtime* runtime_;
    DeviceOptions options_;
    std::unique_ptr<IReachabilityProbe> probe_;
    std::unique_ptr<IUrlOpener> opener_;
    std::string region_;
    std::string model_;
    std::string osName_;
    bool focused_ = true;
    bool paused_ = false;
    int targetFrameRate_ = 60;
};

}  // namespace engine
