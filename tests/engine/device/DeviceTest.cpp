/*
 * Tests how the device layer reads its surroundings and passes events on. Region, system name and
 * data folder are worked out from plain text and a fake environment, with no device needed. The
 * Device tests use a fixture whose probe and URL opener are doubles: the device owns them, while
 * the test steers or reads them through raw pointers. SDL events are handed in directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/device/Device.h"
#include "engine/device/DeviceFacts.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/ScriptedReachabilityProbe.h"
#include "engine/testing/TestHost.h"

using engine::Device;

namespace {

// Looks names up in a fixed map and gives null for an unset one, as getenv does. The pointer
// returned leads into the map held by the lambda, so it is good only while that lambda lives.
engine::EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

// Builds a Device on a test host with doubles in place of the network and the browser. The device
// is declared last, so it is destroyed before the host whose runtime it was given.
struct DeviceFixture {
    engine::TestHost host;
    engine::ScriptedReachabilityProbe* probe;
    engine::RecordingUrlOpener* opener;
    std::unique_ptr<Device> device;

    explicit DeviceFixture(engine::DeviceOptions options = {}) {
        auto p = std::make_unique<engine::ScriptedReachabilityProbe>();
        auto o = std::make_unique<engine::RecordingUrlOpener>();
        // The raw pointers have to be taken before the moves below, which leave p and o empty.
        probe = p.get();
        opener = o.get();
        device = std::make_unique<Device>(host.GetRuntime(), std::move(options), std::move(p), std::move(o));
    }
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

TEST(DeviceFacts, RegionComesFromTheSettingElseTheLocale) {
    struct Case {
        std::string setting;
        std::map<std::string, std::string> env;
        std::string region;
    };
    // The setting wins over the environment, and LC_ALL over LANG. A locale without a region, such
    // as C.UTF-8, lets the search go on to LANG, where en_gb comes out in capitals as GB. The
    // numeric area in es_419 is not taken as a region.
    const Case cases[] = {
        {"ES", {{"LANG", "uk_UA.UTF-8"}}, "ES"},
        {"", {{"LANG", "uk_UA.UTF-8"}}, "UA"},
        {"", {{"LC_ALL", "es_MX.UTF-8@euro"}, {"LANG", "uk_UA.UTF-8"}}, "MX"},
        {"", {{"LC_ALL", "C.UTF-8"}, {"LANG", "en_gb"}}, "GB"},
        {"", {{"LANG", "es_419.UTF-8"}}, ""},
        {"", {{"LANG", "POSIX"}}, ""},
        {"", {}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ResolveRegion(c.setting, Env(c.env)), c.region);
}

TEST(DeviceFacts, OsNameAndDataFolder) {
    // PRETTY_NAME is preferred to NAME, quotes of either kind are stripped, and an empty text
    // falls back to Linux.
    EXPECT_EQ(engine::OsNameFromOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(engine::OsNameFromOsRelease("ID=arch\nNAME='Arch Linux'\n"), "Arch Linux");
    EXPECT_EQ(engine::OsNameFromOsRelease(""), "Linux");

    // A folder from the setting is used as it stands; one from the environment gets the game's own
    // folder added.
    EXPECT_EQ(engine::ResolveDataFolder("/d", Env({{"XDG_DATA_HOME", "/x"}})), "/d");
    EXPECT_EQ(engine::ResolveDataFolder("", Env({{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}})), "/x/berryland");
    // A relative XDG_DATA_HOME is ignored, and the path is built from HOME instead.
    EXPECT_EQ(engine::ResolveDataFolder("", Env({{"XDG_DATA_HOME", "relative"}, {"HOME", "/h"}})),
              "/h/.local/share/berryland");
    EXPECT_EQ(engine::ResolveDataFolder("", Env({{"HOME", "/h"}})), "/h/.local/share/berryland");
}

TEST(Device, OfflineOverridesTheProbeWhichIsAskedAtEveryCall) {
    DeviceFixture online;
    EXPECT_TRUE(online.device->IsReachable());
    online.probe->Set(false);
    EXPECT_FALSE(online.device->IsReachable());
    // Two calls ask twice: a remembered answer would have hidden the change made in between.
    EXPECT_EQ(online.probe->Asked(), 2);

    engine::DeviceOptions offline;
    offline.offline = true;
    DeviceFixture forced(offline);
    EXPECT_FALSE(forced.device->IsReachable());
    EXPECT_EQ(forced.probe->Asked(), 0);
}

TEST(Device, OnlyMailHttpsAndStoreUrlsReachTheOpener) {
    DeviceFixture f;
    // Schemes match in any letter case, but https also needs its slashes and a host. A space or
    // line break spoils the whole URL even when the scheme is allowed.
    const std::pair<const char*, bool> cases[] = {
        {"mailto:help@example.org?subject=Hi%20there", true},
        {"https://example.org/privacy", true},
        {"HTTPS://example.org", true},
        {"market://details?id=org.example.berryland", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:example.org", false},
        {"https://", false},
        {"mailto:a@b.org\n--help", false},
        {"https://example.org/a b", false},
        {"; rm -rf ~", false},
        {"", false},
    };
    for (auto [url, ok] : cases) {
        size_t before = f.opener->opened.size();
        EXPECT_EQ(f.device->OpenURL(url), ok) << url;
        // A refused URL must leave the opener untouched, not merely return false.
        EXPECT_EQ(f.opener->opened.size(), before + (ok ? 1 : 0)) << url;
    }
}

TEST(Device, SdlEventsBecomeFocusPauseAndQuitEventsOnChange) {
    DeviceFixture f;
    std::vector<std::string> seen;
    auto a = f.device->FocusChanged.Subscribe([&](bool v) { seen.push_back(v ? "focus" : "blur"); });
    auto b = f.device->PauseChanged.Subscribe([&](bool v) { seen.push_back(v ? "pause" : "resume"); });
    auto c = f.device->QuitRequested.Subscribe([&] { seen.push_back("quit"); });
    // The device starts focused and running, so the first gain raises nothing, and neither does
    // the second loss. Minimising pauses it; going to the background while already paused adds no
    // event, and a moved window is ignored.
    for (const SDL_Event& e :
         {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
          Plain(SDL_APP_DIDENTERBACKGROUND), WindowEvent(SDL_WINDOWEVENT_RESTORED),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_MOVED), Plain(SDL_QUIT)}) {
        f.device->HandleEvent(e);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

TEST(Device, TimeScaleIsTheRuntimes) {
    DeviceFixture f;
    f.device->SetTimeScale(0.0f);
    f.host.RunFor(1.0);
    // The host ran for a second, yet at scale zero the scaled clock stood still.
    EXPECT_EQ(f.host.GetTime().time, 0.0);
    // A negative scale is raised to zero, so time cannot run backwards.
    f.device->SetTimeScale(-2.0f);
    EXPECT_EQ(f.device->TimeScale(), 0.0f);
    f.device->SetTimeScale(1.0f);
    f.host.RunFor(1.0);
    // Only the last run counts here, since the first one added nothing.
    EXPECT_NEAR(f.host.GetTime().time, 1.0, 0.02);
}
