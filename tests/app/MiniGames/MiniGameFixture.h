/*
 * Builds the world a mini-game scene runs in, with the app's own state machine, saves, language
 * service and curtain, and recorders in place of the rest. Each recorder appends a line to a
 * journal it holds by reference, so a test can check the order of events across several
 * collaborators with one comparison. The fixture's members lean on those declared above them. Its
 * constructor then moves the machine into the game and empties the journal. A test steers the
 * fakes through their public fields.
 */
#pragma once
// A game scene's surroundings for the framework's tests: a state machine of recording states, the curtain
// of a scene, and fakes of the reward, the reports, the loop record and the sounds, all writing one journal.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "MiniGames/IGiveFivePresenter.h"
#include "MiniGames/IMiniGameAnalytics.h"
#include "MiniGames/IMiniGameLoopActivity.h"
#include "MiniGames/ISoundPlayer.h"
#include "Onboarding/Transition.h"
#include "Platform/MemoryPreferenceStore.h"
#include "Services/Language/LanguageService.h"
#include "Services/SaveLoad/PreferencesSaveLoadService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

using Journal = std::vector<std::string>;

class RecordingState final : public IApplicationState {
public:
    RecordingState(ApplicationState name, Journal& journal) : name_(name), journal_(journal) {}
    ApplicationState StateName() const override { return name_; }
    engine::Task<> Enter(ApplicationState) override {
        // Entering is journaled and leaving is not, so an expected journal must not list exits.
        journal_.push_back("enter " + std::string(ToString(name_)));
        return engine::CompletedTask();
    }
    engine::Task<> Exit(ApplicationState) override { return engine::CompletedTask(); }

private:
    ApplicationState name_;
    Journal& journal_;
};

class FakeGiveFive final : public IGiveFivePresenter {
public:
    explicit FakeGiveFive(Journal& j) : journal(j) {}
    engine::Task<> ShowGiveFive(MiniGameNames game, engine::CancellationToken token) override {
        // Written before either outcome, so a reward that fails or is cancelled during its wait
        // still leaves its line.
        journal.push_back("give five " + std::string(ToString(game)));
        if (fails) throw std::runtime_error("no reward character");
        // The token goes to the delay, so cancelling can end the reward before the full time has
        // passed.
        co_await engine::Delay(seconds, token);
    }
    Journal& journal;
    bool fails = false;
    double seconds = 0.5;
};

class FakeAnalytics final : public IMiniGameAnalytics {
public:
    explicit FakeAnalytics(Journal& j) : journal(j) {}
    void SendGameAction(MiniGameNames game, std::string_view state) override {
        // The state comes first, as in "open WhatGrowsWhere". Any text is accepted here, so an
        // unknown state shows up as a journal mismatch and not as an exception.
        journal.push_back(std::string(state) + " " + std::string(ToString(game)));
    }
    void LogAchievedLevel(MiniGameNames game) override { journal.push_back("level " + std::string(ToString(game))); }
    Journal& journal;
};

class FakeLoop final : public IMiniGameLoopActivity {
public:
    explicit FakeLoop(Journal& j) : journal(j) {}
    bool IsLoopActive() const override { return loopActive; }
    int GameFinishedCount() const override { return finishedCount; }
    bool IsGameClosed() const override { return gameClosed; }
    void AddGameFinishedCount() override {
        // Counts whether or not loopActive is set; respecting the loop is left to the code under
        // test.
        ++finishedCount;
        journal.push_back("count");
    }
    Journal& journal;
    bool loopActive = false;
    int finishedCount = 0;
    bool gameClosed = false;
};

class FakeSounds final : public ISoundPlayer {
public:
    explicit FakeSounds(Journal& j) : journal(j) {}
    void Play(const std::string& name, SoundSource channel, float volume) override {
        // The journal gets the name alone, to keep order checks short; channel and volume go to
        // the played list.
        journal.push_back("sound " + name);
        played.push_back({name, channel, volume});
    }
    struct Played {
        std::string name;
        SoundSource channel;
        float volume;
    };
    Journal& journal;
    std::vector<Played> played;
};

struct MiniGameFixture {
    engine::TestHost host;
    // Declared before the states and fakes that keep references to it. Members are destroyed in
    // reverse order, so it outlives them.
    Journal journal;
    RecordingState loading{ApplicationState::Loading, journal};
    RecordingState mainMenu{ApplicationState::MainMenu, journal};
    RecordingState miniGame{ApplicationState::MiniGame, journal};
    RecordingState gameSwitch{ApplicationState::GameSwitchState, journal};
    // The machine is given plain pointers, so the four states must stay declared above it.
    AppStateMachine machine{std::vector<IApplicationState*>{&loading, &mainMenu, &miniGame, &gameSwitch}};
    FakeGiveFive giveFive{journal};
    FakeAnalytics analytics{journal};
    FakeLoop loop{journal};
    FakeSounds sounds{journal};
    MemoryPreferenceStore store;
    PreferencesSaveLoadService saves{store};
    FakeTextResources resources;
    FakeDevice device;
    FakeLocalization localization;
    LanguageService language{saves, resources, device, localization};
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("GameScene");
    // Its initializer calls MakeTransition, which uses scene, sounds and language, so it has to
    // come after all three.
    Transition& transition = MakeTransition();

    // The machine has gone from the map into the game.
    MiniGameFixture() {
        machine.Initialize();
        machine.ChangeState(ApplicationState::MainMenu).Forget();
        machine.ChangeState(ApplicationState::MiniGame).Forget();
        // Drops the lines written by the moves above, so a test starts with an empty journal.
        journal.clear();
    }

    Transition& MakeTransition() {
        auto& t = scene.CreateObject("Transition").AddComponent<Transition>();
        t.Construct(sounds, language);
        // The curtain tests count on these values: 0.3 s falls inside the closing wait and 0.5 s
        // beyond it, and a full Play lasts 0.4 + 0.6 = 1.0 s.
        t.inDuration = 0.4f;
        t.outDuration = 0.6f;
        return t;
    }
};

}  // namespace app::testing
