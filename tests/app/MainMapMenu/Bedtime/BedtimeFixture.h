/*
 * Gives the bedtime tests a map they can load, use and load again. The constructor registers Build
 * and Install in the scene catalog and loads the scene through the scene manager; Build creates
 * the objects and keeps pointers to them, Install binds the fixture's services for the scene, and
 * Load finds the tales and runs a few frames for the sounds. Tests then act through Tap, ScrollTo
 * and OpenTale, and change the loader, the language or the device to set up a special case. Reload
 * replaces the scene, so pointers a test has copied from the old one are no longer valid.
 */
#pragma once
// A small map of four screens (day, the pig tale's bedtime screen, day, the hood tale's bedtime screen)
// built and installed as the map scene does, over the real audio service with silent clips, a language
// service, a state machine whose map state mutes and unmutes the map's channel like the real one, and the
// focus handling of the app.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "MainMapMenu/InteractiveObjectsLifeCycle.h"
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "MainMapMenu/ScreensScroller.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBook.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleHood.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleMuteButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePauseButton.h"
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTalePig.h"
#include "MainMapMenu/Screens/AudioTaleScreen/BedtimeScreenContent.h"
#include "MainMapMenu/Screens/AudioTaleScreen/NightPomsy.h"
#include "MainMapMenu/Screens/AudioTaleScreen/NightScreen.h"
#include "MainMapMenu/Screens/AudioTaleScreen/PlayAudioTaleButton.h"
#include "Platform/MemoryPreferenceStore.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "Services/Audio/AudioResumer.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/BackgroundMusic.h"
#include "Services/Audio/LanguageServiceCurrentLanguage.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "Services/Language/LanguageService.h"
#include "Services/SaveLoad/PreferencesSaveLoadService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/audio/AudioFormat.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// Silent clips of set lengths, ready a frame after the request; a held key stays loading until let go.
struct TaleSoundLoader final : ISoundLoader {
    // Lengths in seconds by sound key. A narration differs in length between the languages, 30 s
    // against 20 s for the pig tale, and a sound that is not listed here fails to load.
    std::map<std::string, double> lengths{
        {"PigsTale_EN", 30.0},  {"PigsTale_UK", 20.0},    {"HoodTale_EN", 60.0}, {"HoodTale_UK", 40.0},
        {"MenuBack", 8.0},      {"AudioTaleBackground", 6.0}, {"Sound_for_BedTimeStory", 90.0},
        {"ChildYawnTiredMoody", 1.5}, {"SwipeButton", 0.1}};
    std::set<std::string> held;
    // Keys in the order in which they were let go, repeats included.
    std::vector<std::string> released;
    void Release(const std::string& key) override { released.push_back(key); }
    engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) override {
        co_await engine::NextFrame();
        // Reads the set anew at each check, so a key can be held or let go while a load is under
        // way. The key is captured by value but the loader by pointer, so the loader has to
        // outlive a waiting load.
        std::function<bool()> holding = [this, key] { return held.contains(key); };
        co_await engine::WaitWhile(std::move(holding));
        auto it = lengths.find(key);
        // An unknown key fails only here, after the waiting, as an exception out of the task.
        if (it == lengths.end()) throw std::runtime_error("no sound " + key);
        // A frame holds one sample for each channel, so the buffer below needs frames times
        // channels: a 6 s clip has 6 times the sample rate in frames, and twice as many zeros if
        // there are two channels.
        auto frames = static_cast<size_t>(it->second * engine::AudioFormat::SampleRate);
        co_return std::make_shared<engine::AudioClip>(key,
                                                      std::vector<float>(frames * engine::AudioFormat::Channels, 0.0f));
    }
};

// The map's state: unmutes the map's channel on arrival and mutes it when left, as the app's does.
struct MapState final : IApplicationState {
    AudioService& audio;
    explicit MapState(AudioService& a) : audio(a) {}
    ApplicationState StateName() const override { return ApplicationState::MainMenu; }
    engine::Task<> Enter(ApplicationState) override {
        audio.UnmuteAll(SoundSource::MainMenu);
        co_return;
    }
    engine::Task<> Exit(ApplicationState) override {
        audio.MuteAll(SoundSource::MainMenu, true);
        co_return;
    }
};

// Does nothing on entering or leaving. It gives the state machine other states besides the map, so
// that a test can leave the map and come back.
struct OtherState final : IApplicationState {
    ApplicationState name;
    explicit OtherState(ApplicationState n) : name(n) {}
    ApplicationState StateName() const override { return name; }
    engine::Task<> Enter(ApplicationState) override { co_return; }
    engine::Task<> Exit(ApplicationState) override { co_return; }
};

struct BedtimeFixture : ::testing::Test {
    static constexpr const char* SceneName = "BedtimeTest";

    // The services hold on to the ones declared above them: the store serves the saves, these the
    // language service, and the loader serves the factory, which in turn serves the audio service.
    // Members are built downwards and destroyed upwards, so a service has to stay below what it
    // uses.
    engine::TestHost host;
    MemoryPreferenceStore store;
    PreferencesSaveLoadService saves{store};
    // Filled by a lambda, because the mapping has to be in place before it goes to the language
    // service's constructor. The country list is empty, so no region maps to a language in these
    // tests.
    FakeTextResources resources = [] {
        FakeTextResources r;
        r.texts["CountryLanguageMapping"] = R"({"countries": []})";
        return r;
    }();
    FakeDevice device;
    FakeLocalization localization;
    LanguageService language{saves, resources, device, localization};
    LanguageServiceCurrentLanguage soundLanguage{language};
    TaleSoundLoader loader;
    SoundClipsFactory factory{soundLanguage, loader};
    AudioService audio{factory};
    SimultaneousActionsDisabler disabler;
    // A fixed seed, so that random choices come out the same in each run of a test.
    SeededRandomGenerator random{20261227};
    MapState mapState{audio};
    OtherState loadingState{ApplicationState::Loading};
    OtherState cartoonState{ApplicationState::Cartoon};
    // The machine is given plain pointers, so the states have to stay declared above it.
    AppStateMachine machine{std::vector<IApplicationState*>{&loadingState, &mapState, &cartoonState}};

    // Null until the scene is loaded, then filled by Build and Load. They point into the scene and
    // are set again by Reload; only the hood's groups live elsewhere and stay.
    engine::Scene* scene = nullptr;
    ScreensScroller* scroller = nullptr;
    BackgroundMusic* music = nullptr;
    MenuScreen* day0 = nullptr;
    NightScreen* pigScreen = nullptr;
    MenuScreen* day2 = nullptr;
    NightScreen* hoodScreen = nullptr;
    AudioTalePig* pig = nullptr;
    AudioTaleHood* hood = nullptr;
    // The hood screen's object groups, in a scene of their own: only their pause and block are watched.
    InteractiveObjectsLifeCycle* hoodGroups = nullptr;

    BedtimeFixture() {
        // No container runs the start-up hooks here, so they are called by hand, before the scene
        // loads and asks for sounds.
        factory.Initialize();
        machine.Initialize();
        machine.ChangeState(ApplicationState::MainMenu).Forget();
        // Both callbacks capture the fixture, so each load of the scene, Reload's included, fills
        // the members of this same object.
        engine::SceneCatalog::Current().Register(SceneName, {[this](engine::Scene& s) { Build(s); },
                                                             [this](engine::Scene& s, engine::DiContainer& c) {
                                                                 Install(s, c);
                                                             }});
        // Has to exist before Load, which hands these groups to the hood's book.
        auto& groups = engine::SceneManager::Current().CreateScene("Groups");
        hoodGroups = &groups.CreateObject("Groups").AddComponent<InteractiveObjectsLifeCycle>();
        hoodGroups->interactiveObjects = {&groups.CreateObject("Group").AddComponent<ScreenInteractiveObjectsGroup>()};
        hoodGroups->Setup();
        Load();
    }

    void Load() {
        // Additive, so that the scene with the groups stays loaded next to the map.
        auto load = engine::SceneManager::Current().LoadScene(SceneName, engine::LoadSceneMode::Additive);
        EXPECT_TRUE(host.RunUntil([&] { return load.IsCompleted(); }, 2.0));
        // Build keeps no pointers to the tales, so they are looked up once the load is complete.
        pig = scene->FindObjectOfType<AudioTalePig>(true);
        hood = scene->FindObjectOfType<AudioTaleHood>(true);
        // Set at each load, since a reloaded scene comes with a new book.
        Book(*hood).screenLifeCycle = hoodGroups;
        // The narrations, the night music and the map music load.
        host.RunFrames(5);
    }

    // The map unloaded and loaded again, say with some sound held back.
    void Reload() {
        // Sounds put into the loader's `held` set before this call are still loading when the new
        // scene is up, which gives a test a map with, say, a missing narration.
        auto unload = engine::SceneManager::Current().UnloadScene(SceneName);
        EXPECT_TRUE(host.RunUntil([&] { return unload.IsCompleted(); }, 2.0));
        Load();
    }

    void Build(engine::Scene& s) {
        scene = &s;
        auto& cameraObject = s.CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.SetTag("MainCamera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.4f);
        auto& screens = s.CreateObject("Screens");
        day0 = &screens.CreateChild("Day0").AddComponent<MenuScreen>();
        // The cast is not checked at run time: it relies on the builder returning a NightScreen
        // for a bedtime tale.
        pigScreen = static_cast<NightScreen*>(&BedtimeScreenContent::Build(screens.CreateChild("Bedtime1"), BedtimeTale::Pig));
        day2 = &screens.CreateChild("Day2").AddComponent<MenuScreen>();
        hoodScreen = static_cast<NightScreen*>(&BedtimeScreenContent::Build(screens.CreateChild("Bedtime2"), BedtimeTale::Hood));
        music = &s.CreateObject("Music").AddComponent<BackgroundMusic>();
        music->source = SoundSource::MainMenu;
        music->withFadeIn = false;
        s.CreateObject("AudioResumer").AddComponent<AudioResumer>();
        scroller = &s.CreateObject("Scroller").AddComponent<ScreensScroller>();
        // The order in which the map scrolls: the pig's screen is the second and the hood's the
        // fourth, so one step back from the hood leads to the second day screen.
        scroller->screens = {day0, pigScreen, day2, hoodScreen};
        scroller->camera = &camera;
    }

    // Build has to have run before this, because the scroller and the music are dereferenced here.
    void Install(engine::Scene& s, engine::DiContainer& c) {
        c.BindInstance(audio);
        c.BindInstance(factory);
        c.BindInstance(language);
        c.BindInstance(machine);
        c.BindInstance(disabler);
        // Bound under its interface, as is the device, so that a class asking for the interface
        // gets the fixture's object.
        c.BindInstance<IRandomGenerator>(random);
        c.BindInstance<IDevice>(device);
        c.BindInstance(*scroller);
        c.BindInstance(*music);
        // Comes last, so that the services above are already bound when the tales' own bindings
        // are added.
        BedtimeScreenContent::Install(s, c);
    }

    static AudioTaleBook& Book(AudioTaleBase& tale) { return *tale.book; }

    // A press and a release in place, then enough frames for the one-action guard to let the next tap by.
    void Tap(UIButton& button) {
        engine::PointerEventData data;
        // The handlers are called directly, so the position does not decide which button is hit; a
        // button that is hidden or covered would get the tap as well.
        data.position = {960, 540};
        button.OnPointerDown(data);
        button.OnPointerUp(data);
        host.RunFrames(4);
    }

    void ScrollTo(MenuScreen& screen) {
        scroller->ScrollTo(screen).Forget();
        // A failed assertion ends only this helper, not the test that called it, so later failures
        // in the same test may merely follow from this one.
        ASSERT_TRUE(host.RunUntil([&] { return scroller->CurrentScreen() == &screen && !scroller->IsScrolling(); }, 3.0));
    }

    // From the map's first screen onto the tale's screen, the book tapped, until the narration plays.
    void OpenTale(AudioTaleBase& tale, MenuScreen& screen) {
        // A tale can be opened twice in a row; the second time the map already stands on its
        // screen and is not scrolled.
        if (scroller->CurrentScreen() != &screen) ScrollTo(screen);
        Tap(Book(tale));
        // Opening takes time, so this waits for the narration itself. With the narration held back
        // in the loader the wait runs out and fails.
        ASSERT_TRUE(host.RunUntil([&] { return tale.Narration().IsPlaying(); }, 5.0));
    }

    // Raises the device's own focus event, as the platform would. The three frames after each
    // change give the listeners time to pause and then to resume the sounds.
    void FocusLostAndBack() {
        device.FocusChanged.Raise(false);
        host.RunFrames(3);
        device.FocusChanged.Raise(true);
        host.RunFrames(3);
    }
};

}  // namespace app::testing
