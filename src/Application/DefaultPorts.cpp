#include "Application/DefaultPorts.h"

#include <fstream>
#include <sstream>

#include "Platform/MemoryPreferenceStore.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {
namespace {

// Stand-ins until the device, localisation, input and render modules are wired in.
class SettingsDevice final : public IDevice {
public:
    explicit SettingsDevice(const ApplicationSettings& s) : region_(s.region), offline_(s.offline) {}
    std::string RegionCode() const override { return region_; }
    bool IsReachable() override { return !offline_; }
    void SetTargetFrameRate(int) override {}
    void SetSleepTimeout(int) override {}
    void SetMultiTouchEnabled(bool) override {}

private:
    std::string region_;
    bool offline_;
};

class LoggingLocalization final : public ILocalization {
public:
    void SetLanguage(const std::string& code) override { engine::Log::Info("UI language \"{}\"", code); }
};

class ContentTextResources final : public ITextResources {
public:
    std::optional<std::string> LoadText(const std::string& name) const override {
        std::ifstream in(std::string(BERRYLAND_CONTENT_DIR) + "/" + name + ".json", std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

class LocalOnlineServicesCore final : public IOnlineServicesCore {
public:
    engine::Task<> Initialize(std::string environment) override {
        engine::Log::Info("Online services core \"{}\"", environment);
        co_await engine::NextFrame();
    }
};

class NoPointer final : public IPointerInput {
public:
    int TouchCount() const override { return 0; }
    Touch GetTouch(int) const override { return {}; }
};

class NoCamera final : public ICameraProvider {
public:
    bool HasMainCamera() const override { return false; }
    engine::Vector3 ScreenToWorld(engine::Vector3 screen) const override { return screen; }
    engine::Vector3 MainCameraPosition() const override { return {}; }
};

}  // namespace

ApplicationPorts DefaultPorts::Create(const ApplicationSettings& settings) {
    ApplicationPorts ports;
    ports.preferences = std::make_unique<MemoryPreferenceStore>();
    ports.device = std::make_unique<SettingsDevice>(settings);
    ports.localization = std::make_unique<LoggingLocalization>();
    ports.textResources = std::make_unique<ContentTextResources>();
    ports.onlineServices = std::make_unique<LocalOnlineServicesCore>();
    ports.pointer = std::make_unique<NoPointer>();
    ports.cameras = std::make_unique<NoCamera>();
    return ports;
}

}  // namespace app
