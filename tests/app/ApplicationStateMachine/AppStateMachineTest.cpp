/*
 * Drives AppStateMachine with six recording states and checks the order of events, exits and
 * enters, and what a dropped or failed request leaves behind. The fake states and the two event
 * subscribers append to one trace, so comparing that single vector proves their order relative to
 * one another. Machine wires the parts together; the fixture inherits one, while the failure test
 * builds its own. A fake state suspends only when holdEnter is set, so the tests expect a change
 * to be complete as soon as ChangeState returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

using Trace = std::vector<std::string>;

std::string Name(ApplicationState s) { return std::string(ToString(s)); }

// Records its calls with what the machine shows at that moment; can fail or hold its Enter/Exit.
class FakeState final : public IApplicationState {
public:
    // Takes the machine as a reference to a pointer because the states must exist before the
    // machine that receives them. The pointer may still be null here; it must be set before the
    // first Enter or Exit, since Seen dereferences it without a check.
    FakeState(ApplicationState name, Trace& trace, const AppStateMachine*& machine)
        : name_(name), trace_(trace), machine_(machine) {}

    bool failEnter = false;
    bool failExit = false;
    // Set before the change, it keeps Enter suspended until the test completes the source; null
    // lets Enter end at once.
    std::unique_ptr<engine::CompletionSource<>> holdEnter;

    ApplicationState StateName() const override { return name_; }
    engine::Task<> Enter(ApplicationState previous) override {
        trace_.push_back("Enter " + Name(name_) + " from " + Name(previous) + Seen());
        // The co_await below makes this a coroutine, so the exception goes to the task's promise
        // instead of straight to the caller. The trace line is already written, so a failed Enter
        // still shows up.
        if (failEnter) throw std::runtime_error("enter failed");
        if (holdEnter) co_await holdEnter->GetTask();
    }
    engine::Task<> Exit(ApplicationState next) override {
        trace_.push_back("Exit " + Name(name_) + " to " + Name(next) + Seen());
        if (failExit) throw std::runtime_error("exit failed");
        // Nothing is awaited here; the co_return is what makes the body a coroutine that yields a
        // task.
        co_return;
    }

private:
    std::string Seen() const {
        return " [current " + Name(machine_->CurrentState()) + ", previous " + Name(machine_->PreviousState()) + "]";
    }
    ApplicationState name_;
    Trace& trace_;
    const AppStateMachine*& machine_;
};

// Kept apart from the gtest fixture so that one test can build several. The states and subscribers
// refer to members of this object, so it must stay where it was built. Destruction runs upwards
// through the members: subscriptions first, then the machine, then the states it points to.
struct Machine {
    Trace trace;
    const AppStateMachine* seen = nullptr;
    std::vector<std::unique_ptr<FakeState>> states;
    std::unique_ptr<AppStateMachine> machine;
    std::vector<engine::Subscription> subscriptions;

    Machine() {
        std::vector<IApplicationState*> list;
        for (int v = 1; v <= 6; ++v) {
            states.push_back(std::make_unique<FakeState>(static_cast<ApplicationState>(v), trace, seen));
            list.push_back(states.back().get());
        }
        machine = std::make_unique<AppStateMachine>(list);
        // The states read the machine through this pointer, so it has to be set before Initialize
        // or a change could call them.
        seen = machine.get();
        machine->Initialize();
        // Subscribing after Initialize means an event raised during it would not reach the trace,
        // though an Enter or Exit would.
        subscriptions.push_back(machine->OnStateChanging.Subscribe([this](const ChangingStateData& d) {
            trace.push_back("Changing next " + Name(d.NextState) + " actual " + Name(d.ActualState));
        }));
        subscriptions.push_back(machine->OnStateChanged.Subscribe([this](const ChangedStateData& d) {
            trace.push_back("Changed previous " + Name(d.PreviousState) + " actual " + Name(d.ActualState));
        }));
    }
    // Value 1 sits at index 0 and value 6 at index 5, following the constructor's loop. A value
    // outside 1 to 6 would index out of bounds.
    FakeState& State(ApplicationState s) { return *states[static_cast<size_t>(s) - 1]; }
};

struct MachineFixture : ::testing::Test, Machine {
    engine::TestHost host;
};

}  // namespace

TEST_F(MachineFixture, StartsInLoadingWithoutEnteringIt) {
    EXPECT_EQ(machine->CurrentState(), ApplicationState::Loading);
    EXPECT_EQ(machine->PreviousState(), ApplicationState::None);
    EXPECT_TRUE(trace.empty());
}

TEST_F(MachineFixture, ChangeRunsInOrderAndShowsTheOldStateUntilEntered) {
    auto change = machine->ChangeState(ApplicationState::Onboarding);
    ASSERT_TRUE(change.IsCompleted());
    change.GetResult();
    // The brackets show what the machine reports from inside the calls. Previous has already moved
    // from None to Loading when Exit runs, but current stays Loading until Enter has finished, so
    // both read Loading in the two middle lines.
    EXPECT_EQ(trace, (Trace{"Changing next Onboarding actual Loading",
                            "Exit Loading to Onboarding [current Loading, previous Loading]",
                            "Enter Onboarding from Loading [current Loading, previous Loading]",
                            "Changed previous Loading actual Onboarding"}));
    EXPECT_EQ(machine->CurrentState(), ApplicationState::Onboarding);
    EXPECT_EQ(machine->PreviousState(), ApplicationState::Loading);
}

TEST_F(MachineFixture, RequestForTheCurrentStateDoesNothing) {
    auto change = machine->ChangeState(ApplicationState::Loading);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_TRUE(trace.empty());
}

TEST_F(MachineFixture, RequestsDuringARunningChangeAreDropped) {
    State(ApplicationState::MainMenu).holdEnter = std::make_unique<engine::CompletionSource<>>();
    auto first = machine->ChangeState(ApplicationState::MainMenu);
    EXPECT_TRUE(machine->IsChanging());
    // A request made during a change is not queued: it gets a finished task, and Cartoon never
    // runs later either.
    auto second = machine->ChangeState(ApplicationState::Cartoon);
    EXPECT_TRUE(second.IsCompleted());
    // No frame runs between this and the check on first, so completing the source must carry the
    // held change to its end within the call.
    State(ApplicationState::MainMenu).holdEnter->TrySetResult();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(machine->CurrentState(), ApplicationState::MainMenu);
    EXPECT_FALSE(machine->IsChanging());
    for (auto& line : trace) EXPECT_EQ(line.find("Cartoon"), std::string::npos) << line;
}

TEST_F(MachineFixture, RequestFromAChangedHandlerIsDropped) {
    engine::Task<> inner;
    auto sub = machine->OnStateChanged.Subscribe(
        [&](const ChangedStateData&) { inner = machine->ChangeState(ApplicationState::Cartoon); });
    machine->ChangeState(ApplicationState::MainMenu).GetResult();
    EXPECT_TRUE(inner.IsCompleted());
    EXPECT_EQ(machine->CurrentState(), ApplicationState::MainMenu);
}

TEST_F(MachineFixture, UnknownTargetFailsBeforeLeavingTheOldState) {
    // PreviousState is None right after start: returning to it must not run Loading's exit.
    auto change = machine->ChangeState(machine->PreviousState());
    ASSERT_TRUE(change.IsCompleted());
    EXPECT_THROW(change.GetResult(), std::invalid_argument);
    EXPECT_TRUE(trace.empty());
    // The rejected request must also release the changing flag, or the MainMenu request below
    // would be dropped.
    EXPECT_FALSE(machine->IsChanging());
    machine->ChangeState(ApplicationState::MainMenu).GetResult();
    EXPECT_EQ(machine->CurrentState(), ApplicationState::MainMenu);
}

TEST_F(MachineFixture, FailuresKeepTheOldStateAndFreeTheMachine) {
    struct Case {
        const char* what;
        std::function<void(Machine&)> arrange;
    };
    // The three places a change can fail, listed against their running order: the changing handler
    // comes first, then the exit of Loading, then the enter of MainMenu. The outcome must be the
    // same for all three.
    std::vector<Case> cases = {
        {"exit", [](Machine& f) { f.State(ApplicationState::Loading).failExit = true; }},
        {"enter", [](Machine& f) { f.State(ApplicationState::MainMenu).failEnter = true; }},
        {"changing handler",
         [](Machine& f) {
             f.subscriptions.push_back(f.machine->OnStateChanging.Subscribe(
                 [](const ChangingStateData&) { throw std::runtime_error("handler failed"); }));
         }},
    };
    for (auto& c : cases) {
        // A new machine per case keeps one failure from affecting the next.
        Machine f;
        c.arrange(f);
        bool changed = false;
        auto sub = f.machine->OnStateChanged.Subscribe([&](const ChangedStateData&) { changed = true; });
        auto change = f.machine->ChangeState(ApplicationState::MainMenu);
        ASSERT_TRUE(change.IsCompleted()) << c.what;
        EXPECT_THROW(change.GetResult(), std::runtime_error) << c.what;
        EXPECT_EQ(f.machine->CurrentState(), ApplicationState::Loading) << c.what;
        EXPECT_FALSE(changed) << c.what;
        EXPECT_FALSE(f.machine->IsChanging()) << c.what;
        // Loading is still current, so the next change exits it again and the fault must be lifted
        // first. Clearing the subscriptions drops the throwing handler along with the two that
        // record.
        f.State(ApplicationState::Loading).failExit = false;
        f.State(ApplicationState::MainMenu).failEnter = false;
        f.subscriptions.clear();
        f.machine->ChangeState(ApplicationState::Cartoon).GetResult();
        EXPECT_EQ(f.machine->CurrentState(), ApplicationState::Cartoon) << c.what;
    }
}
