#pragma once
// Recording fakes of the platform ports, and a set of ports built from them that a test keeps handles to.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application/ApplicationPorts.h"
#include "engine/cloud/FileRemoteConfigSource.h"
#include "engine/cloud/RecordingEventSink.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include "Platform/MemoryPreferenceStore.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Delay.h"
#include "BuildPaths.h"

namespace app::testing {

// Public fields serve both ways: a test sets what the app will read, and reads what the app has
// set. Settings such as the frame rate keep only the last value, while opened URLs are kept in
// order.
class FakeDevice final : public IDevice {
public:
    std::string region;
    bool reachable = true;
    int frameRate = 0;
    int sleepTimeout = 0;
    bool multiTouch = true;

    std::string RegionCode() const override { return region; }
    bool IsReachable() override { return reachable; }
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    void SetMultiTouchEnabled(bool enabled) override { multiTouch = enabled; }

    std::string applicationIdentifier = "org.example.app";
    std::string appVersion = "1.2.3";
    std::string deviceModel = "Test Model";
    std::string osName = "Test OS";
    std::vector<std::string> openedUrls;
    std::string ApplicationIdentifier() const override { return applicationIdentifier; }
    std::string AppVersion() const override { return appVersion; }
    std::string DeviceModel() const override { return deviceModel; }
    std::string OsName() const override { return osName; }
    // Reports success without opening anything; the URL is only noted.
    bool OpenURL(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
};

class FakeLocalization final : public ILocalization {
public:
    std::vector<std::string> applied;
    void SetLanguage(const std::string& code) override { applied.push_back(code); }
};

class FakeTextResources final : public ITextResources {
public:
    std::map<std::string, std::string> texts;
    // An unknown name gives nullopt, which callers can tell apart from a text that is stored but
    // empty.
    std::optional<std::string> LoadText(const std::string& name) const override {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
};

// Ready after `delayFrames` frames, or when the test completes `gate` (with hold = true).
class FakeOnlineServicesCore final : public IOnlineServicesCore {
public:
    std::vector<std::string> environments;
    int delayFrames = 1;
    bool hold = false;
    engine::CompletionSource<> gate;

    engine::Task<> Initialize(std::string environment) override {
        // Noted before the wait, so a test can see the request while initialisation is still
        // pending.
        environments.push_back(environment);
        // The flag is read once. Clearing `hold` later does not release a call already waiting
        // here; only completing the gate does.
        if (hold) {
            co_await gate.GetTask();
        } else {
            co_await engine::DelayFrames(delayFrames);
        }
    }
};

class FakePointerInput final : public IPointerInput {
public:
    std::vector<Touch> touches;
    int TouchCount() const override { return static_cast<int>(touches.size()); }
    // An index out of range throws from at(), and so does a negative one, since the cast turns it
    // into a huge value.
    Touch GetTouch(int index) const override { return touches.at(static_cast<size_t>(index)); }
    // Replaces the whole list, so there is exactly one touch afterwards; a test with several fills
    // `touches` itself.
    void Set(TouchPhase phase, float x, float y) { touches = {Touch{phase, {x, y}}}; }
    void Clear() { touches.clear(); }
};

// World = screen / 100, so positions read plainly in tests.
class FakeCameras final : public ICameraProvider {
public:
    bool hasMain = true;
    engine::Vector3 position{};
    bool HasMainCamera() const override { return hasMain; }
    // Screen (250, 100) becomes world (2.5, 1). The incoming z is dropped and the camera's
    // position plays no part.
    engine::Vector3 ScreenToWorld(engine::Vector3 s) const override { return {s.x / 100.0f, s.y / 100.0f, 0.0f}; }
    engine::Vector3 MainCameraPosition() const override { return position; }
};

// A temporary folder removed with its last holder.
struct TemporaryFolder {
    std::filesystem::path path;
    explicit TemporaryFolder(std::filesystem::path p) : path(std::move(p)) {}
    // Copying is forbidden because the first copy to be destroyed would delete the folder under
    // the others; holders share one object through a shared_ptr.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The plain pointers own nothing and are valid only while the ports, or the Application that took
// them, are alive.
struct FakePorts {
    MemoryPreferenceStore* preferences = nullptr;
    FakeDevice* device = nullptr;
    FakeLocalization* localization = nullptr;
    FakeTextResources* textResources = nullptr;
    FakeOnlineServicesCore* onlineServices = nullptr;
    FakePointerInput* pointer = nullptr;
    FakeCameras* cameras = nullptr;
    engine::RecordingEventSink* events = nullptr;
    engine::RecordingHaptics* haptics = nullptr;
    // The cloud clients' files; keep the returned FakePorts alive as long as the Application.
    std::shared_ptr<TemporaryFolder> cloudFolder;

    // Ports for an Application; the fakes stay reachable through the returned handles while it runs.
    static FakePorts Make(ApplicationPorts& ports) {
        FakePorts f;
        f.preferences = Put<MemoryPreferenceStore>(ports.preferences);
        f.device = Put<FakeDevice>(ports.device);
        f.localization = Put<FakeLocalization>(ports.localization);
        f.textResources = Put<FakeTextResources>(ports.textResources);
        f.onlineServices = Put<FakeOnlineServicesCore>(ports.onlineServices);
        f.pointer = Put<FakePointerInput>(ports.pointer);
        f.cameras = Put<FakeCameras>(ports.cameras);
        f.events = Put<engine::RecordingEventSink>(ports.events);
        // The folder has to exist before the cloud clients are made, because their files are
        // placed in it.
        f.cloudFolder = MakeCloudFolder();
        ports.cloud = CloudForTests(f.cloudFolder->path);
        f.haptics = Put<engine::RecordingHaptics>(ports.haptics);
        return f;
    }

private:
    // Cloud clients in a fresh temp folder, whose remote values are an empty file (the defaults hold). Clips
    // come from the build's bucket folder, so the downloads the screens ask for succeed.
    static std::shared_ptr<TemporaryFolder> MakeCloudFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "berryland-fake-cloud-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, so `pattern`
        // must be writable and holds the real path afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return std::make_shared<TemporaryFolder>(pattern);
    }

    static CloudPorts CloudForTests(const std::filesystem::path& folder) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the config source is given its path.
        std::ofstream(folder / "remote.json") << "{}";
        // Takes the current runtime, so a test creates its TestHost before it calls Make.
        auto& runtime = engine::Runtime::Current();
        return MakeCloudPorts(runtime, folder / "auth.json",
                              std::make_unique<engine::FileRemoteConfigSource>(folder / "remote.json", runtime.Queue()),
                              ClipServicesSettings{folder, BERRYLAND_BUCKET_DIR, ""});
    }

    template <typename Fake, typename Port>
    static Fake* Put(std::unique_ptr<Port>& slot) {
        auto fake = std::make_unique<Fake>();
        // The pointer is taken before the move, which empties `fake`. The object itself stays
        // where it is on the heap, and the pointer keeps the fake's own type, which the slot hides
        // behind the port's.
        Fake* raw = fake.get();
        slot = std::move(fake);
        return raw;
    }
};

}  // namespace app::testing
