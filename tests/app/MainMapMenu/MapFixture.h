/*
 * Runs the whole application on a small map made in memory, so that a test can touch what a child
 * touches and read what follows. Map data becomes a scene definition, which is registered under
 * the name the application loads; touches then go in as screen points and analytics come back out
 * of the fake event sink. The lookups search the scene that is loaded at the moment of the call,
 * so a test first waits for OnTheMap.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cameras/MainCameraProvider.h"
#include "MainMapMenu/MainMapData.h"
#include "MainMapMenu/MainMapScene.h"
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "MainMapMenu/ScreensScroller.h"
#include "MainMapMenu/ScrollerButton.h"
#include "Platform/EngineInputPointer.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"
#include "app/Fakes/ClipDownloadsSettled.h"

namespace app::testing {

// Map data for tests: screens of stand-in pictures whose groups animate with a game's rigs.
struct TestMap {
    // Animation names are case-sensitive in the tests' logs: this rig rests in "Idle", while the
    // other rig used by the group tests rests in "idle".
    static MainMapData::Object Bear() { return {"anims/feed_bear", 0.0f, 0.0f, 0.5f, "Right", "Idle"}; }
    // The result is a plain value, so a test that needs another rig or an unclickable group
    // changes its own copy before putting it on a screen.
    static MainMapData::Group Group(std::string name, std::string event, CartoonNames cartoon,
                                    std::vector<MiniGameNames> games, float x, float y = -1.0f) {
        MainMapData::Group g;
        g.name = std::move(name);
        g.event = std::move(event);
        g.activity = {cartoon, std::move(games)};
        g.x = x;
        g.y = y;
        g.tapWidth = 3.0f;
        g.tapHeight = 3.0f;
        g.objects = {Bear()};
        return g;
    }
    static MainMapData::Screen Screen(std::string name, bool dark, std::vector<MainMapData::Group> groups = {}) {
        return {std::move(name), "MiniGames/PickCarrots/Background", dark, std::move(groups)};
    }
    // Three day screens, a group on each: Fribo's cartoon, a frog game, a bush of two games and a cartoon.
    static MainMapData Three() {
        // This data never passes through Parse, which is why three screens are enough here
        // although Parse insists on seven.
        MainMapData data;
        data.screens = {
            Screen("fribo_1", false, {Group("play_fribo", "play_fribo", CartoonNames::FriboFull, {}, -4.0f)}),
            Screen("fribo_2", false, {Group("frog", "frog", CartoonNames::None, {MiniGameNames::Frog}, 0.0f)}),
            Screen("bedtime_story_1", false,
                   {Group("tree", "tree", CartoonNames::FriboPart1,
                          {MiniGameNames::PickRaspberries, MiniGameNames::GrabTheLeaves}, 3.0f)}),
        };
        return data;
    }
    static engine::SceneDefinition Definition(MainMapData data) {
        engine::SceneDefinition definition = MainMapScene::Definition();
        // The build step runs later, when the scene is loaded, so the closure owns the data. It
        // hands it on as const, which lets the same definition build the scene more than once.
        definition.build = [data = std::move(data)](engine::Scene& scene) { MainMapScene::Build(scene, data); };
        return definition;
    }
};

// The real app for a child who has finished the onboarding, with the map scene built from `map`; touches go
// through the engine's input.
class MapApp {
public:
    // The order of these members matters. The fakes are made on ports before ReturningChild moves
    // ports into the application, and the application is destroyed before the host it runs on.
    // After construction ports is moved from, so tests reach the fakes through the fakes member.
    engine::TestHost host;
    ApplicationPorts ports;
    FakePorts fakes = FakePorts::Make(ports);
    std::unique_ptr<Application> application{ReturningChild(host, ports, fakes)};
    engine::InputScript input{host};

    explicit MapApp(engine::SceneDefinition map) {
        // The loading scene asks for the map a few frames later.
        engine::SceneCatalog::Current().Register("MainMenu", std::move(map));
    }
    explicit MapApp(MainMapData data = TestMap::Three()) : MapApp(TestMap::Definition(std::move(data))) {}

    // The body runs before any member is destroyed, so the host can still run frames for an
    // application that is still alive.
    ~MapApp() { WaitForClipDownloads(host, *application); }

    AppStateMachine& Machine() { return application->Resolve<AppStateMachine>(); }
    // The state alone is not enough, since a change may still be under way or the scroller may
    // have no screen yet. The scroller is tested for null before its screen is read. The result is
    // false when the time runs out.
    bool OnTheMap(double seconds = 10.0) {
        return host.RunUntil(
            [&] {
                auto& m = Machine();
                return m.CurrentState() == ApplicationState::MainMenu && !m.IsChanging() && Scroller() &&
                       Scroller()->CurrentScreen();
            },
            seconds);
    }
    static engine::Scene* Map() { return engine::SceneManager::Current().GetScene("MainMenu"); }
    static ScreensScroller* Scroller() { return Map() ? Map()->FindObjectOfType<ScreensScroller>(true) : nullptr; }
    // A wrong name ends the test with that name in the message, where a null pointer would only
    // crash it.
    static engine::GameObject& Object(const std::string& name) {
        auto* o = Map() ? Map()->Find(name) : nullptr;
        if (!o) throw std::runtime_error("The map has no " + name);
        return *o;
    }
    static ScreenInteractiveObjectsGroup& Group(const std::string& name) {
        return *Object(MainMapScene::GroupObjectName(name)).GetComponent<ScreenInteractiveObjectsGroup>();
    }
    static ScrollerButton& Arrow(bool next) {
        return *Object(next ? MainMapScene::NextButtonName : MainMapScene::PreviousButtonName)
                    .GetComponent<ScrollerButton>();
    }

    void Tap(const engine::GameObject& object) { input.Tap(engine::InputScript::ScreenPointOf(object)); }
    void TapArrow(bool next) { Tap(Arrow(next).GetGameObject()); }
    bool ScrollEnded(double seconds = 3.0) {
        // A scroll that has not begun counts as ended too, so call this once the scroll is under
        // way.
        return host.RunUntil([] { return !Scroller()->IsScrolling(); }, seconds);
    }

    // The map's analytics in order: "view <name>" and "tap <name> <screen>".
    std::vector<std::string> MapEvents() const {
        std::vector<std::string> lines;
        for (const auto& r : fakes.events->records) {
            std::map<std::string, std::string> p;
            for (const auto& parameter : r.parameters) {
                // Only text and whole numbers are kept. A parameter that is absent or of another
                // type reads as an empty string, so the line is still written but with a gap in
                // it.
                if (const auto* s = std::get_if<std::string>(&parameter.value)) p[parameter.name] = *s;
                if (const auto* i = std::get_if<int64_t>(&parameter.value)) p[parameter.name] = std::to_string(*i);
            }
            if (r.name == "main_screen_view") lines.push_back("view " + p["name"]);
            if (r.name == "interactive_object_action") lines.push_back("tap " + p["name"] + " " + p["screen_number"]);
        }
        return lines;
    }

private:
    static std::unique_ptr<Application> ReturningChild(engine::TestHost& host, ApplicationPorts& ports,
                                                       FakePorts& fakes) {
        // The stored session has to be in place before the application is constructed, so that it
        // finds the onboarding finished from the start.
        fakes.preferences->SetString("SessionInfoKey", R"({"Number":1,"isOnboardingCompleted":true})");
        // The engine's own pointer and camera provider go in before ports is moved away; this
        // pointer is what lets the scripted touches reach the map.
        ports.pointer = std::make_unique<EngineInputPointer>();
        ports.cameras = std::make_unique<MainCameraProvider>();
        return std::make_unique<Application>(host.GetRuntime(), std::move(ports));
    }
};

}  // namespace app::testing
