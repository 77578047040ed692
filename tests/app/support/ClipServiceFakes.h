#pragma once
// Stand-ins for the frame's language and network watch, and a frame runner that lets worker threads (HTTP,
// disk, decoding) deliver between frames.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Services/Language/ICurrentLanguage.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "engine/testing/TestHost.h"

namespace testing_support {

class FakeLanguage final : public app::ICurrentLanguage {
public:
    std::string name = "EN";
    std::string CurrentLanguageName() const override { return name; }
};

class FakeInternet final : public app::IInternetConnection {
public:
    bool online = true;
    engine::Event<> connected;
    bool HasConnection() const override { return online; }
    engine::Event<>& Connected() override { return connected; }
    void GoOnline() {
        online = true;
        connected.Raise();
    }
};

// Runs frames until `done` holds. Frames run on virtual time as always; when a frame leaves nothing posted
// for the main thread, the runner yields to the workers for a moment before the next one. The bound is on
// real time and only guards against a hang.
inline bool RunFramesUntil(engine::TestHost& host, const std::function<bool()>& done, double boundSeconds = 30.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.RunFrames(1);
        if (host.GetRuntime().Queue().Empty()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace testing_support
