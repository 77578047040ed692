/*
 * Exercises the sum question on its own, then the gate view that shows it, then a link button that
 * may sit behind the gate. The view tests start a check, wait for its view, tap an answer or the
 * backdrop, and run frames until the check's task completes. The callbacks append to one shared
 * list, so its contents show which of them ran and in what order. A check has to be started before
 * its view is waited for, and its task is kept because its completion marks the end of the
 * showing.
 */
#include <set>

#include "UI/Buttons/OpenLinkButton.h"
#include "UI/Views/ParentalGate/ParentalGateInject.h"
#include "UI/Views/ParentalGate/ParentalGateQuestion.h"
#include "UI/Views/ParentalGate/ParentalGateService.h"
#include "UI/Views/ParentalGate/ParentalGateView.h"
#include "UI/Effects/ViewBlur.h"
#include "ViewsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"

namespace app::testing {
namespace {

TEST(ParentalGateQuestionTest, SumsTwoNumbersAndHidesTheRightAnswerOnARandomButton) {
    for (size_t buttons : {2u, 3u, 5u}) {
        SeededRandomGenerator random(7);
        std::set<size_t> rightPlaces;
        std::set<int> sums;
        // The fixed seed makes this long run repeatable. If both operands fall evenly over their
        // 40 values, 10 + 10 comes up about once in 1600 draws, so 3000 draws meet each extreme
        // sum only about twice. A change in how the question draws its numbers can therefore miss
        // an end of the range without being wrong.
        for (int draw = 0; draw < 3000; ++draw) {
            ParentalGateQuestion q = ParentalGateQuestion::Draw(random, buttons);
            ASSERT_GE(q.firstOperand, 10);
            ASSERT_LE(q.firstOperand, 49);
            ASSERT_GE(q.secondOperand, 10);
            ASSERT_LE(q.secondOperand, 49);
            ASSERT_EQ(q.rightAnswer, q.firstOperand + q.secondOperand);
            ASSERT_EQ(q.answers.size(), buttons);
            ASSERT_EQ(q.answers[q.rightIndex], q.rightAnswer);
            std::set<int> distinct(q.answers.begin(), q.answers.end());
            ASSERT_EQ(distinct.size(), buttons) << "every shown answer differs";
            for (int a : q.answers) {
                ASSERT_GE(a, 10);
                ASSERT_LE(a, 99);
            }
            rightPlaces.insert(q.rightIndex);
            sums.insert(q.rightAnswer);
        }
        EXPECT_EQ(rightPlaces.size(), buttons) << "the right answer reaches every button";
        // The set is sorted, so its first and last elements are the smallest and largest sums: 10
        // + 10 = 20 and 49 + 49 = 98.
        EXPECT_EQ(*sums.begin(), 20);
        EXPECT_EQ(*sums.rbegin(), 98);
    }
}

TEST(ParentalGateQuestionTest, SameSeedSameQuestion) {
    // Two generators are needed: a single one would have moved on after the first draw, and the
    // second question would start from another state.
    SeededRandomGenerator a(99), b(99);
    ParentalGateQuestion qa = ParentalGateQuestion::Draw(a, 3), qb = ParentalGateQuestion::Draw(b, 3);
    EXPECT_EQ(qa.answers, qb.answers);
    EXPECT_EQ(qa.rightIndex, qb.rightIndex);
}

TEST(ParentalGateQuestionTest, NeedsAtLeastTwoButtons) {
    SeededRandomGenerator random(1);
    EXPECT_THROW(ParentalGateQuestion::Draw(random, 1), std::invalid_argument);
    // Answers are distinct and lie between 10 and 99, which gives 90 values, so a 91st button
    // could not get an answer of its own.
    EXPECT_THROW(ParentalGateQuestion::Draw(random, 91), std::invalid_argument);
}

struct ParentalGateFixture : ViewsFixture {
    std::vector<std::string> outcomes;

    ParentalGateFixture() {
        ParentalGateInject::BindParentalGate(container);
        ParentalGateInject::RegisterTemplate(Catalog());
    }
    ParentalGateService& Gate() { return container.Resolve<ParentalGateService>(); }
    // The name is captured by value because the callbacks run after this method has returned. The
    // caller keeps the task to learn when the gate has closed.
    engine::Task<> Check(const std::string& name) {
        return Gate().CheckParental([this, name] { outcomes.push_back(name + " passed"); },
                                    [this, name] { outcomes.push_back(name + " failed"); });
    }
    // Returns the button at the right index, or the first of the others: with the right answer on
    // button 0 the wrong one is button 1, otherwise it is button 0. It reads the open view's
    // question, so a new gate needs a new lookup.
    ParentalGateAnswerButton& Button(ParentalGateView& view, bool right) {
        const ParentalGateQuestion& q = view.Question();
        for (size_t i = 0; i < view.answerButtons.size(); ++i) {
            if ((i == q.rightIndex) == right) return *view.answerButtons[i];
        }
        throw std::logic_error("no such button");
    }
};

TEST_F(ParentalGateFixture, ATapOnAnAnswerClosesTheGateAndCallsTheMatchingCallback) {
    struct Case {
        const char* name;
        bool right;
        bool viaBackdrop;
        const char* outcome;
    };
    // Leaving the gate through the backdrop counts as a failure, just like a wrong answer, so the
    // caller hears back in each case.
    for (Case c : {Case{"right", true, false, "right passed"}, Case{"wrong", false, false, "wrong failed"},
                   Case{"unanswered", false, true, "unanswered failed"}}) {
        SCOPED_TRACE(c.name);
        // The returned reference is not needed here; the call resolves the view service and hands
        // it to the watch before the gate is requested.
        Service();
        outcomes.clear();
        auto check = Check(c.name);
        ParentalGateView& view = WaitForView<ParentalGateView>();
        const ParentalGateQuestion& q = view.Question();
        EXPECT_EQ(view.firstOperandField->Text(), std::to_string(q.firstOperand));
        EXPECT_EQ(view.answerButtons[q.rightIndex]->text->Text(), std::to_string(q.rightAnswer));
        if (c.viaBackdrop) {
            Tap(*view.GetGameObject().GetComponentInChildren<ViewBlur>());
        } else {
            Tap(Button(view, c.right));
        }
        ASSERT_TRUE(host.RunUntil([&] { return check.IsCompleted(); }, 1.0));
        // A failure inside the check is kept in its task and surfaces only here, so the result is
        // read once the task is known to be complete.
        check.GetResult();
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
        EXPECT_EQ(LiveView<ParentalGateView>(), nullptr);
    }
}

TEST_F(ParentalGateFixture, OnlyTheFirstAnswerCounts) {
    auto check = Check("gate");
    ParentalGateView& view = WaitForView<ParentalGateView>();
    ParentalGateAnswerButton& wrong = Button(view, false);
    ParentalGateAnswerButton& right = Button(view, true);
    engine::PointerEventData data;
    // The pointer events are sent by hand because Tap runs four frames after the release, and the
    // second answer has to arrive before any frame passes.
    wrong.OnPointerDown(data);
    wrong.OnPointerUp(data);
    right.OnClick.Raise(right.Answer());  // a second answer in the same frame
    ASSERT_TRUE(host.RunUntil([&] { return check.IsCompleted(); }, 1.0));
    EXPECT_EQ(outcomes, std::vector<std::string>{"gate failed"});
}

TEST_F(ParentalGateFixture, EachCheckReadsTheAnswerOfItsOwnGate) {
    auto first = Check("first");
    // The first gate must be open before the second is requested, otherwise this would not test
    // one gate replacing another.
    WaitForView<ParentalGateView>();
    // A second gate requested over the first takes the unit over: the first gate goes unanswered.
    auto second = Check("second");
    ASSERT_TRUE(host.RunUntil([&] { return first.IsCompleted(); }, 1.0));
    EXPECT_EQ(outcomes, std::vector<std::string>{"first failed"});
    // Looked up only after the first check has ended, so the view found belongs to the second gate
    // and the tap answers its question.
    ParentalGateView& view = WaitForView<ParentalGateView>();
    Tap(Button(view, true));
    ASSERT_TRUE(host.RunUntil([&] { return second.IsCompleted(); }, 1.0));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"first failed", "second passed"}));
}


TEST_F(ParentalGateFixture, AnOpenLinkButtonOpensItsAddressAtOnceOrOnlyPastTheGate) {
    Service();
    auto make = [this](bool gated) -> OpenLinkButton& {
        // The scope makes the container available to the components created below and ends when
        // the lambda returns.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& o = scene.CreateObject(gated ? "GatedLink" : "Link");
        o.AddComponent<engine::Image>();
        auto& b = o.AddComponent<OpenLinkButton>();
        b.link = "https://example.org/help";
        b.isNeededParentalControl = gated;
        return b;
    };
    Tap(make(false));
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.org/help"});

    device.openedUrls.clear();
    OpenLinkButton& gated = make(true);
    Tap(gated);
    Tap(Button(WaitForView<ParentalGateView>(), false));
    // Nothing signals that a link was not opened, so a fixed number of frames gives a wrongly
    // opened one the time to show up.
    host.RunFrames(10);
    EXPECT_TRUE(device.openedUrls.empty()) << "a wrong answer opens nothing";
    // The same button is tapped again: a failed gate must not use it up, and the new tap has to
    // bring a new gate with its own question.
    Tap(gated);
    Tap(Button(WaitForView<ParentalGateView>(), true));
    ASSERT_TRUE(host.RunUntil([&] { return !device.openedUrls.empty(); }, 2.0));
    EXPECT_EQ(device.openedUrls, std::vector<std::string>{"https://example.org/help"});
}
}  // namespace
}  // namespace app::testing
