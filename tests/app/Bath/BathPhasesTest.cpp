/*
 * Checks the bath phases without the real pieces of the scene: fakes write their calls into one
 * shared journal, and the tests compare it with the expected sequence. The factory gets the fakes,
 * two callbacks and the scene's cancellation token, and builds the list of phases from them. A
 * phase is then run on the test host, whose virtual clock also gives the time it took. Separate
 * tests cover how the executor walks a list with a failing phase in it, and how a phase ends when
 * its scene is cancelled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "BathFakes.h"
#include "MiniGames/Bath/GamePhases/FifthPhase.h"
#include "MiniGames/Bath/GamePhases/FirstPhase.h"
#include "MiniGames/Bath/GamePhases/FourthPhase.h"
#include "MiniGames/Bath/GamePhases/PhaseExecutor.h"
#include "MiniGames/Bath/GamePhases/PhaseFactory.h"
#include "MiniGames/Bath/GamePhases/SecondPhase.h"
#include "MiniGames/Bath/GamePhases/SixPhase.h"
#include "MiniGames/Bath/GamePhases/ThirdPhase.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/testing/TestHost.h"

using namespace app::bath;
using namespace app::bath::testing;

namespace {

// The six phases over recording pieces, as the life cycle builds them.
struct PhasesFixture : ::testing::Test {
    engine::TestHost host;
    // Has to stay above the fakes: members are built in the order they are declared, and the fakes
    // are handed this journal as they are built.
    Journal journal;
    FakeCurtain curtain{journal};
    FakeCharacters chars{journal};
    FakeTool tool{journal};
    FakeBar bar{&journal};
    FakeBackground background{journal};
    FakeStartButton button{journal};
    FakeWashing washing{journal};
    FakeDrying drying{journal};
    FakeCombing combing{journal};
    FakeDressing dressing{journal, tool};
    engine::CancellationTokenSource scene;

    // Both callbacks write to the same journal as the fakes, so the detaching and the picture take
    // their place in the compared order. The token is the scene's own, which lets a test end a
    // phase through `scene.Cancel()`.
    PhaseFactory factory{curtain, chars, washing, drying, combing, dressing, tool, 1.0f, bar, background,
                         [this] { return Step(journal, "detach"); },
                         [this](bool hidden) { journal.push_back(hidden ? "picture hidden" : "picture shown"); },
                         button, scene.Token()};

    // Runs one phase to its end (and a few frames past it, for what it started); its seconds of virtual time.
    double Run(IPhase& phase) {
        double start = host.GetRuntime().GetTime().time;
        bool done = false;
        // The closure is kept in `run` for the whole call, because a coroutine lambda reaches its
        // captures through the closure object. Calling a temporary lambda here would leave the
        // coroutine with dangling captures after its first wait.
        auto run = [&]() -> engine::Task<> {
            co_await phase.ExecuteAsync();
            done = true;
        };
        auto task = run();
        // A phase that hangs fails here after 30 virtual seconds instead of blocking the test. It
        // is EXPECT because ASSERT returns without a value, which a function returning double
        // can't do.
        EXPECT_TRUE(host.RunUntil([&] { return done; }, 30.0));
        // Measured before the extra frames below, so they don't count towards the phase's time.
        double took = host.GetRuntime().GetTime().time - start;
        host.RunFrames(3);
        return took;
    }
};

// One row of the table: `index` is the place in the factory's list, `steps` the complete journal
// the phase has to leave, and `minSeconds` a lower bound only, so 0.0 demands no delay.
struct PhaseCase {
    size_t index;
    const char* name;
    std::vector<std::string> steps;
    double minSeconds;
};

}  // namespace

TEST_F(PhasesFixture, FactoryBuildsTheSixPhasesInOrder) {
    auto phases = factory.CreatePhases();
    ASSERT_EQ(phases->size(), 6u);
    const std::type_info* expected[] = {&typeid(FirstPhase), &typeid(SecondPhase), &typeid(ThirdPhase),
                                        &typeid(FourthPhase), &typeid(FifthPhase), &typeid(SixPhase)};
    // typeid on the dereferenced phase gives its dynamic type, so this compares the concrete
    // classes and not IPhase.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(typeid(*(*phases)[i]), *expected[i]) << i;
    EXPECT_NE(factory.CreatePhases(), phases) << "a new list each time";
}

TEST_F(PhasesFixture, EachPhaseTakesItsStepsInOrder) {
    // A piece that takes time leaves two lines, its name and the name with "done", so the rows
    // also fix what overlaps. In "soaping" the tool is hidden between "detach" and "detach done",
    // while the detaching still goes on; in "showering" the tool is blocked only after "detach
    // done".
    const PhaseCase cases[] = {
        {0, "greeting",
         {"picture shown", "greeting chars", "curtain out", "curtain out done", "time scale 1", "greetings idle",
          "button appears", "button pressed", "block greetings", "greeting action", "button fades",
          "greeting action done", "curtain in", "curtain in done"},
         1.0},
        {1, "soaping",
         {"main char", "picture shown", "bar shown", "tool shown", "tool 0", "bath", "mud loop", "tool blocked",
          "curtain out", "curtain out done", "tool punch", "washing for 2", "mud special", "washing",
          "washing done", "detach", "tool hidden", "detach done"},
         1.0},
        {2, "showering",
         {"picture hidden", "bar refresh", "tool 1", "tool shown", "tool punch", "under foam", "showering",
          "showering done", "detach", "detach done", "tool blocked", "shower end start", "shower end start done",
          "shower end loop", "shower end loop done", "curtain in", "curtain in done"},
         0.8},
        {3, "drying",
         {"picture hidden", "bar refresh", "tool 3", "wet loop", "room", "curtain out", "curtain out done",
          "tool unblocked", "tool punch", "hairdryer loop", "wet loop", "hairdryer loop", "drying", "drying done",
          "tool hidden", "hairdryer end", "hairdryer end done"},
         0.0},
        {4, "combing",
         {"fluffy loop", "tufts for 2", "tool 2", "bar refresh", "picture shown", "detach", "detach done",
          "tool shown", "tool punch", "combing", "combing done", "detach", "tool hidden", "detach done",
          "fluffy end", "fluffy end done"},
         1.0},
        {5, "pajamas",
         {"picture shown", "bar hidden", "tool 4", "shiny", "tool shown", "tool punch", "dressing", "dressing done",
          "tool hidden", "pajama sound", "pajama sound done", "pajamas start 2", "pajamas start 2 done",
          "pajamas 2", "curtain in", "curtain in done"},
         1.0},
    };
    auto phases = factory.CreatePhases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The phases share one journal, so it is emptied before each of them; otherwise the steps
        // of the previous case would fail the comparison.
        journal.clear();
        double took = Run(*(*phases)[c.index]);
        EXPECT_EQ(journal, c.steps);
        EXPECT_GE(took, c.minSeconds);
    }
}

TEST_F(PhasesFixture, ExecutorRunsThePhasesOneAfterAnotherAndStopsAtAnError) {
    // A phase that logs its name, waits one frame, then either throws or logs its end. The throw
    // comes before the second entry, so a failing phase leaves its name without "done".
    struct Recording final : IPhase {
        Recording(Journal& j, std::string n, bool f = false) : journal(j), name(std::move(n)), fails(f) {}
        engine::Task<> ExecuteAsync() override {
            journal.push_back(name);
            co_await engine::NextFrame();
            if (fails) throw std::runtime_error("phase failed");
            journal.push_back(name + " done");
        }
        Journal& journal;
        std::string name;
        bool fails;
    };
    auto list = std::make_shared<PhaseList>();
    list->push_back(std::make_shared<Recording>(journal, "a"));
    list->push_back(std::make_shared<Recording>(journal, "b", true));
    list->push_back(std::make_shared<Recording>(journal, "c"));
    auto run = PhaseExecutor(list).ExecutePhasesAsync();
    // More frames than three phases of one wait each need, so "c" would have shown up in the
    // journal had the executor gone on after the error.
    host.RunFrames(6);
    ASSERT_TRUE(run.IsCompleted());
    // The error is kept in the finished task and comes out when its result is asked for.
    EXPECT_THROW(run.GetResult(), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"a", "a done", "b"}));

    EXPECT_THROW(PhaseExecutor(nullptr), std::invalid_argument);
    // Built a second time to read the message, which is the name of the rejected argument. A
    // constructor that didn't throw would slip through this block, but the check above catches
    // that.
    try {
        PhaseExecutor executor(nullptr);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "phases");
    }
}

// The scene going mid-phase ends the phase's wait, and nothing after it runs.
TEST_F(PhasesFixture, APhaseEndsWithItsScene) {
    auto phases = factory.CreatePhases();
    auto run = (*phases)[1]->ExecuteAsync();
    // Half a second falls within the phase's first wait: "main char" is logged by then, "picture
    // shown" is not.
    host.RunFor(0.5);
    scene.Cancel();
    host.RunFrames(3);
    ASSERT_TRUE(run.IsCompleted());
    // The phase ends as cancelled, not as finished, so whoever awaits it can tell the two apart.
    EXPECT_THROW(run.GetResult(), engine::OperationCanceled);
    EXPECT_EQ(journal, (Journal{"main char"}));
}
