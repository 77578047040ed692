#pragma once
#include <memory>

#include "Platform/IDevice.h"
#include "engine/device/Device.h"

namespace app {

// IDevice over the engine's Device, whose focus and quit events it passes on.
class EngineDevice final : public IDevice {
public:
    static constexpr const char* ApplicationId = "org.berryland.app";

    explicit EngineDevice(std::unique_ptr<engine::Device> device);

    std::string RegionCode() const override { return device_->RegionCode(); }
    bool IsReachable() override { return device_->IsReachable(); }
    void SetTargetFrameRate(int fps) override { device_->SetTargetFrameRate(fps); }
    void SetSleepTimeout(int seconds) override { device_->SetScreenSaverEnabled(seconds != NeverSleep); }
    // Multi-touch belongs to the input module; one touch is all this build reads.
    void SetMultiTouchEnabled(bool) override {}

    std::string ApplicationIdentifier() const override { return ApplicationId; }
    std::string AppVersion() const override { return engine::Device::AppVersion(); }
    std::string DeviceModel() const override { return device_->DeviceModel(); }
    std::string OsName() const override { return device_->OsName(); }
    bool OpenURL(const std::string& url) override { return device_->OpenURL(url); }

    engine::Device& Engine() { return *device_; }

private:
    std::unique_ptr<engine::Device> device_;
    engine::Subscription focus_;
    engine::Subscription quit_;
    engine::Subscription pause_;
};

}  // namespace app
