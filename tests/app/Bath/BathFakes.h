/*
 * Lets the flow of the bath game run without graphics or a player, leaving a journal whose order a
 * test can compare. Step and Now make the tasks the fakes return: one takes a frame, the other is
 * finished at once. The child's actions are imitated by raising events, either from within a play
 * call or, for the tool, when the test calls Press. The fakes refer to a journal they do not own,
 * so it must outlive them and their unfinished tasks.
 */
#pragma once
// Recording stand-ins for the bath scene's pieces, all writing one journal; the awaited operations end one
// frame after they start (journalled as "... done"), so waiting and starting read apart in the journal.
#include <string>
#include <vector>

#include "MiniGames/Bath/IBackgroundSetter.h"
#include "MiniGames/Bath/IBathCharacters.h"
#include "MiniGames/Bath/IBathCurtain.h"
#include "MiniGames/Bath/IBathProgressBar.h"
#include "MiniGames/Bath/IBathTool.h"
#include "MiniGames/Bath/ICombing.h"
#include "MiniGames/Bath/IDressing.h"
#include "MiniGames/Bath/IDrying.h"
#include "MiniGames/Bath/IStartBathButton.h"
#include "MiniGames/Bath/IWashing.h"
#include "engine/tasks/Delay.h"

namespace app::bath::testing {

using Journal = std::vector<std::string>;

// The name is taken by value because the coroutine uses it again after the frame, when a caller's
// temporary would be gone. Awaiting Step with "combing" leaves "combing" and then "combing done",
// with whatever others wrote during that frame in between.
inline engine::Task<> Step(Journal& journal, std::string name) {
    journal.push_back(name);
    co_await engine::NextFrame();
    journal.push_back(name + " done");
}

// A plain function, not a coroutine: the entry is written before it returns, and no "done" entry
// follows.
inline engine::Task<> Now(Journal& journal, std::string name) {
    journal.push_back(std::move(name));
    return engine::CompletedTask();
}

struct FakeCurtain final : IBathCurtain {
    explicit FakeCurtain(Journal& j) : journal(j) {}
    engine::Task<> PlayIn() override { return Step(journal, "curtain in"); }
    engine::Task<> PlayOut() override { return Step(journal, "curtain out"); }
    Journal& journal;
};

// Actions with an end to wait for use Step; poses that merely begin use Now, so awaiting them
// costs no frame.
struct FakeCharacters final : IBathCharacters {
    explicit FakeCharacters(Journal& j) : journal(j) {}
    void ActiveMainChar(bool active) override { journal.push_back(active ? "main char" : "greeting chars"); }
    void BlockGreetingsChars() override { journal.push_back("block greetings"); }
    void PlayAllGreetingsIdle() override { journal.push_back("greetings idle"); }
    void SetTimeScale(bool enable) override { journal.push_back(enable ? "time scale 1" : "time scale 0"); }
    engine::Task<> PlayGreetingsAction() override { return Step(journal, "greeting action"); }
    BathCharacterType SelectedCharacterType() const override { return type; }
    engine::Task<> PlayMudLoop() override { return Now(journal, "mud loop"); }
    engine::Task<> PlayMudSpecial() override { return Now(journal, "mud special"); }
    engine::Task<> PlayUnderFoam() override { return Now(journal, "under foam"); }
    engine::Task<> PlayShowerEndStart() override { return Step(journal, "shower end start"); }
    // Unlike the other loops here this one takes a frame, so the journal shows whether the caller
    // waited for it.
    engine::Task<> PlayShowerEndLoop() override { return Step(journal, "shower end loop"); }
    engine::Task<> PlayWetLoop() override { return Now(journal, "wet loop"); }
    engine::Task<> PlayHairdryerLoop() override { return Now(journal, "hairdryer loop"); }
    engine::Task<> PlayHairdryerEnd() override { return Step(journal, "hairdryer end"); }
    engine::Task<> PlayFluffyLoop() override { return Now(journal, "fluffy loop"); }
    engine::Task<> PlayFluffyEnd() override { return Step(journal, "fluffy end"); }
    engine::Task<> PlayShiny() override { return Now(journal, "shiny"); }
    // The zone is journalled as its number: a zone with value 2 gives "pajamas start 2", then
    // "pajamas start 2 done".
    engine::Task<> PlayPajamasStart(HandleItemZone zone) override {
        return Step(journal, "pajamas start " + std::to_string(static_cast<int>(zone)));
    }
    engine::Task<> PlayPajamas(HandleItemZone zone) override {
        return Now(journal, "pajamas " + std::to_string(static_cast<int>(zone)));
    }
    Journal& journal;
    // Tests may set it before the run; washing and combing journal the type they are handed, which
    // shows whether it was passed on.
    BathCharacterType type = BathCharacterType::Raccoon;
};

struct FakeTool final : IBathTool {
    explicit FakeTool(Journal& j) : journal(j) {}
    engine::Event<IBathTool&, HandleItemZone>& OnToolPressed() override { return pressed; }
    engine::Event<>& OnToolReleased() override { return released; }
    bool Block() const override { return block; }
    // Writes an entry even when the value stays the same, so repeated calls remain visible.
    // Setting the block field directly leaves no entry.
    void SetBlock(bool b) override {
        block = b;
        journal.push_back(b ? "tool blocked" : "tool unblocked");
    }
    engine::Vector3 Position() const override { return position; }
    HandleItemZone CurrentZone() const override { return zone; }
    // Also puts the zone back to Zone2, so a zone from an earlier press does not survive a change
    // of item.
    void SetupVisual(BathHandleItemType item) override {
        journal.push_back("tool " + std::to_string(static_cast<int>(item)));
        zone = HandleItemZone::Zone2;
    }
    void DoPunch() override { journal.push_back("tool punch"); }
    void SetShown(bool shown) override { journal.push_back(shown ? "tool shown" : "tool hidden"); }

    // A child's press: the tool takes `z` as its zone and raises the press.
    void Press(HandleItemZone z) {
        // Set before the event is raised, so a handler that asks CurrentZone gets the same zone as
        // its argument. The block flag is not consulted: a press on a blocked tool is raised too,
        // and ignoring it is up to the listener.
        zone = z;
        pressed.Raise(*this, z);
    }

    Journal& journal;
    engine::Event<IBathTool&, HandleItemZone> pressed;
    engine::Event<> released;
    bool block = false;
    engine::Vector3 position{};
    HandleItemZone zone = HandleItemZone::Zone2;
};

struct FakeBar final : IBathProgressBar {
    // The journal is optional here; with null the bar only keeps its values and writes nothing.
    explicit FakeBar(Journal* j = nullptr) : journal(j) {}
    // Holds the value within 0 to 1: -0.5 becomes 0 and 1.5 becomes 1. Nothing is journalled, so
    // frequent progress updates do not crowd the journal.
    void SetProgress(float value) override { progress = value < 0 ? 0 : value > 1 ? 1 : value; }
    // Clears the progress but not completionSounds, which counts over the whole life of the bar.
    void Refresh() override {
        progress = 0;
        if (journal) journal->push_back("bar refresh");
    }
    void PlayCompletionSound() override {
        ++completionSounds;
        if (journal) journal->push_back("bar sound");
    }
    void SetShown(bool shown) override {
        if (journal) journal->push_back(shown ? "bar shown" : "bar hidden");
    }
    Journal* journal;
    float progress = 0;
    int completionSounds = 0;
};

struct FakeBackground final : IBackgroundSetter {
    explicit FakeBackground(Journal& j) : journal(j) {}
    void SetRoom() override { journal.push_back("room"); }
    void SetBath() override { journal.push_back("bath"); }
    Journal& journal;
};

// Pressed by the child one frame after it appears.
struct FakeStartButton final : IStartBathButton {
    explicit FakeStartButton(Journal& j) : journal(j) {}
    void Appear() override {
        journal.push_back("button appears");
        // Appear does not wait for the press, so a listener has until the next frame to subscribe.
        // The button must still exist then, because the coroutine uses its members.
        PressSoon().Forget();
    }
    void FadeOut() override { journal.push_back("button fades"); }
    engine::Event<>& OnPressed() override { return pressed; }
    engine::Task<> PressSoon() {
        co_await engine::NextFrame();
        // Written before the event, so that entries made by the listeners come after it.
        journal.push_back("button pressed");
        pressed.Raise();
    }
    Journal& journal;
    engine::Event<> pressed;
};

struct FakeWashing final : IWashing {
    explicit FakeWashing(Journal& j) : journal(j) {}
    engine::Task<> PlayWashing(IBathTool&, IBathProgressBar&, BathCharacterType type) override {
        journal.push_back("washing for " + std::to_string(static_cast<int>(type)));
        // Raised during the call, so only listeners subscribed before PlayWashing hear it.
        // Whatever they write lands between the "washing for" entry and "washing done".
        started.Raise();
        return Step(journal, "washing");
    }
    engine::Task<> PlayShowering() override { return Step(journal, "showering"); }
    engine::Event<>& WashingStarted() override { return started; }
    Journal& journal;
    engine::Event<> started;
};

struct FakeDrying final : IDrying {
    explicit FakeDrying(Journal& j) : journal(j) {}
    // The three events are raised before the task is returned, so listeners must already be
    // subscribed. The last one is a start with no stop after it, so ending whatever the start
    // began is left to the caller.
    engine::Task<> PlayDrying(IBathTool&, IBathProgressBar&) override {
        // The child blows, lets go, and blows again before drying is done.
        started.Raise();
        stopped.Raise();
        started.Raise();
        return Step(journal, "drying");
    }
    engine::Event<>& DryingStarted() override { return started; }
    engine::Event<>& DryingStopped() override { return stopped; }
    Journal& journal;
    engine::Event<> started;
    engine::Event<> stopped;
};

struct FakeCombing final : ICombing {
    explicit FakeCombing(Journal& j) : journal(j) {}
    engine::Task<> Initialize(BathCharacterType type) override {
        // Finished at once, so preparing the tufts adds a single entry and no frame.
        return Now(journal, "tufts for " + std::to_string(static_cast<int>(type)));
    }
    engine::Task<> PlayCombing(IBathTool&, IBathProgressBar&) override { return Step(journal, "combing"); }
    Journal& journal;
};

struct FakeDressing final : IDressing {
    explicit FakeDressing(Journal& j, FakeTool& t) : journal(j), tool(t) {}
    // Changes the zone without raising a press. SetupVisual leaves Zone2, so a caller that read
    // the zone before dressing ends up with a different number in its pajamas entries than one
    // that reads it afterwards.
    engine::Task<> PlayDressing(IBathTool&) override {
        // The child picked the pajamas up on the third variant.
        tool.zone = HandleItemZone::Zone3;
        return Step(journal, "dressing");
    }
    engine::Task<> PlayPajamasSound() override { return Step(journal, "pajama sound"); }
    Journal& journal;
    FakeTool& tool;
};

}  // namespace app::bath::testing
