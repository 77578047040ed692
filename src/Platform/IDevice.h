#pragma once
#include <string>

#include "engine/core/Event.h"

namespace app {

// What the app asks of the device: its region, reachability of the network, the display settings of the
// start-up, the facts a support mail carries, URL opening, and the focus and quit notifications. Main thread.
class IDevice {
public:
    static constexpr int NeverSleep = -1;

    virtual ~IDevice() = default;
    // The two-letter region code as the platform reports it (letter case kept).
    virtual std::string RegionCode() const = 0;
    // Read at every call; must never block.
    virtual bool IsReachable() = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    // Seconds before the screen dims, or NeverSleep.
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual void SetMultiTouchEnabled(bool enabled) = 0;

    // The app's own identifier in the app store.
    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OsName() const = 0;
    // Hands a mailto:, https: or store URL to the desktop; false when it was refused or could not be handed on.
    virtual bool OpenURL(const std::string& url) = 0;

    engine::Event<bool> FocusChanged;  // true: focus gained
    engine::Event<> QuitRequested;
    engine::Event<bool> PauseChanged;  // true: the app went to the background
};

}  // namespace app
