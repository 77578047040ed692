#include <gtest/gtest.h>

#include <algorithm>

#include "FormsFixture.h"

using namespace app;
using namespace app::testing;

namespace {

enum class Where { Own, Other, Nowhere };
enum class Whose { Same, Next };

struct DropStep {
    Whose shape;
    Where where;
    bool accepted;
};

struct DropCase {
    const char* name;
    std::vector<DropStep> steps;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

size_t Count(const Journal& journal, const std::string& entry) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), entry));
}

class FormsDrops : public FormsFixture, public ::testing::WithParamInterface<DropCase> {};

}  // namespace

// The drop table: a drop into the shape's own groove is taken; one elsewhere (another groove, or nowhere)
// is refused once, with the haptic tap, the refusal sound, the basket's trigger of the groove it lay on
// (none over no groove) and the flight back, while the mover is free at once; the drop after a refusal, of
// that shape or the other one, is taken wherever it lands and flies into the shape's own groove; a taken
// drop re-arms the refusal.
TEST_P(FormsDrops, AreTakenRefusedOnceOrForced) {
    StartGame();
    ASSERT_EQ(Waiting().size(), 2u);
    Shape* current = Waiting()[0];
    size_t refusals = 0;
    int taken = 0;
    for (const DropStep& step : GetParam().steps) {
        Shape& shape = step.shape == Whose::Same ? *current : *Waiting()[current == Waiting()[0] ? 1 : 0];
        current = &shape;
        engine::Vector3 start = shape.GetTransform().Position();
        Groove& own = GrooveOf(shape.Type());
        Groove& other = OtherGroove(shape.Type());
        std::string lastTrigger = basket.animator->LastTrigger();
        switch (step.where) {
            case Where::Own: DropOn(shape, own); break;
            case Where::Other: DropOn(shape, other); break;
            case Where::Nowhere: Drop(shape, {0.0f, -1.0f}); break;
        }
        if (step.accepted) {
            EXPECT_TRUE(mover.Block()) << "held while the shape flies in";
            host.RunFor(0.25);
            ++taken;
            EXPECT_EQ(shape.GetTransform().Parent(), &own.GetTransform()) << "in its own groove";
            EXPECT_EQ(basket.CountShapesInside(), taken);
            EXPECT_EQ(basket.animator->LastTrigger(), "Right" + std::string(ToString(shape.Type())));
            EXPECT_TRUE(shape.Block()) << "taken for good";
            EXPECT_FALSE(mover.Block());
            EXPECT_EQ(Waiting().size(), 2u) << "a new shape takes the freed place";
        } else {
            ++refusals;
            EXPECT_FALSE(mover.Block()) << "the other shape can be taken at once";
            EXPECT_TRUE(shape.Block()) << "ignores presses on the way back";
            EXPECT_EQ(haptics.calls, std::vector<std::string>(refusals, "Medium"));
            EXPECT_EQ(SoundCount("wrong_answer"), refusals);
            EXPECT_EQ(basket.animator->LastTrigger(),
                      step.where == Where::Other ? "Wrong" + std::string(ToString(other.GetShapeType())) : lastTrigger);
            host.RunFor(1.05);
            EXPECT_LT((shape.GetTransform().Position() - start).Length(), 0.01f) << "back where the drag began";
            EXPECT_FALSE(shape.Block());
            EXPECT_EQ(basket.CountShapesInside(), taken);
        }
    }
    EXPECT_EQ(SoundCount("SmallWin"), static_cast<size_t>(taken));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormsDrops,
    ::testing::Values(
        DropCase{"OwnGroove", {{Whose::Same, Where::Own, true}}},
        DropCase{"AnotherGroove", {{Whose::Same, Where::Other, false}}},
        DropCase{"Nowhere", {{Whose::Same, Where::Nowhere, false}}},
        DropCase{"ForcedForTheOtherShape", {{Whose::Same, Where::Nowhere, false}, {Whose::Next, Where::Nowhere, true}}},
        DropCase{"ForcedForTheSameShape", {{Whose::Same, Where::Other, false}, {Whose::Same, Where::Nowhere, true}}},
        DropCase{"ForcedOntoAnotherGroove", {{Whose::Same, Where::Other, false}, {Whose::Next, Where::Other, true}}},
        DropCase{"ReArmedAfterATakenDrop", {{Whose::Same, Where::Own, true}, {Whose::Next, Where::Other, false}}}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// A press on a waiting shape while a drop is handled plays the click but starts no drag.
TEST_F(FormsFixture, APressDuringADropsHandlingStartsNoDrag) {
    StartGame();
    Shape& first = *Waiting()[0];
    Shape& second = *Waiting()[1];
    DropOn(first, GrooveOf(first.Type()));
    size_t clicks = SoundCount("Click");
    second.OnPointerDown({});
    EXPECT_EQ(SoundCount("Click"), clicks + 1);
    EXPECT_EQ(drag.Attached(), nullptr);
}

// The last shape in starts the finish: the mover stays blocked, and 1.5 s later the reward comes, once.
TEST_F(FormsFixture, TheLastShapeInFinishesAfterAPause) {
    StartGame();
    for (int i = 0; i < 3; ++i) {
        std::vector<Shape*> waiting = Waiting();
        ASSERT_FALSE(waiting.empty());
        DropOn(*waiting[0], GrooveOf(waiting[0]->Type()));
        host.RunFor(0.3);
    }
    EXPECT_EQ(basket.CountShapesInside(), 3);
    EXPECT_TRUE(mover.Block()) << "no drag after the last shape";
    EXPECT_EQ(Count(journal, "give five Forms"), 0u);
    host.RunFor(FormsMiniGameLifeCycle::DelayBeforeFinish);
    EXPECT_EQ(Count(journal, "give five Forms"), 1u);
    host.RunFor(2.0);
    EXPECT_EQ(Count(journal, "done Forms"), 1u);
}

// Scene data the game cannot be played with is logged, and the game does not start.
TEST_F(FormsFixture, UnplayableSceneDataKeepsTheGameFromStarting) {
    struct Case {
        const char* name;
        void (*breakIt)(FormsFixture&);
        const char* fault;
    };
    const Case cases[] = {
        {"one shape", [](FormsFixture& f) { f.container.templates.resize(1); }, "two at least"},
        {"one waiting place", [](FormsFixture& f) { f.fitter.anchors.resize(1); }, "waiting places"},
        {"a shape without a groove", [](FormsFixture& f) { f.container.templates[0].type = ShapeType::Star; }, "Star has no groove"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto templates = container.templates;
        auto anchors = fitter.anchors;
        c.breakIt(*this);
        StartGame();
        EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, c.fault));
        EXPECT_TRUE(Waiting().empty());
        EXPECT_EQ(Count(journal, "open Forms"), 0u);
        container.templates = templates;
        fitter.anchors = anchors;
        host.Logs().Clear();
    }
}
