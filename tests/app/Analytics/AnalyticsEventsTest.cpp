/*
 * Pins down what analytics receives. A table builds each kind of event and compares its name, its
 * parameters with their order and types, and its text form. A second test holds the enum names and
 * numbers that feed those events. The last one sends an event through the service and the client
 * into a recording sink, and reads there what came out at the far end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/CartoonChooseActionEvent.h"
#include "Services/Analytics/CartoonScreenActionEvent.h"
#include "Services/Analytics/InteractiveGameActionsEvent.h"
#include "Services/Analytics/InteractiveObjectActionEvent.h"
#include "Services/Analytics/MainScreenViewEvent.h"
#include "Services/Analytics/OnboardingScreenViewEvent.h"
#include "engine/cloud/RecordingEventSink.h"

namespace app {
namespace {

using Values = std::vector<engine::EventParameter>;

// One row of the table: how to build an event and what it should report. The row holds a factory
// because an initializer list copies its elements, and a unique_ptr cannot be copied.
struct EventCase {
    const char* label;
    std::function<std::unique_ptr<AnalyticsEvent>()> make;
    const char* name;
    Values parameters;
    const char* text;
};

// Puts the type in front of the value, so the text "2" and the number 2 differ as "text 2" and
// "int 2". The rows here hold text and integers, so the last branch gives no value.
std::string Describe(const engine::EventValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return "text " + *s;
    if (auto* i = std::get_if<int64_t>(&v)) return "int " + std::to_string(*i);
    return "double";
}

TEST(AnalyticsEvents, EveryClassBuildsItsNameParametersTypesAndText) {
    using S = std::string;
    // Three event classes share the name interactive_game_action and differ in their parameters. A
    // choice reports is_correct as the text "True" or "False" but attempt_number as an integer,
    // hence the explicit int64_t. Its text form also ends with a line break, which the other
    // events leave out.
    const std::vector<EventCase> cases = {
        {"cartoon opened",
         [] { return std::make_unique<CartoonScreenActionEvent>(CartoonNames::FriboPart1, CartoonScreenActionEvent::StateValues::open); },
         "interactive_game_action", {{"name", S("FriboPart1")}, {"state", S("open")}}, "name: FriboPart1\nstate: open"},
        {"cartoon closed",
         [] { return std::make_unique<CartoonScreenActionEvent>(CartoonNames::PomsyFull, CartoonScreenActionEvent::StateValues::close); },
         "interactive_game_action", {{"name", S("PomsyFull")}, {"state", S("close")}}, "name: PomsyFull\nstate: close"},
        {"answer right on a later try",
         [] { return std::make_unique<CartoonChooseActionEvent>(CartoonNames::PomsyPart2, Answers::Carrot, true, 2); },
         "interactive_game_action",
         {{"cartoon_name", S("PomsyPart2")}, {"object_name", S("Carrot")}, {"is_correct", S("True")}, {"attempt_number", int64_t{2}}},
         "cartoon_name: PomsyPart2\nobject_name: Carrot\nis_correct: True\nattempt_number: 2\n"},
        {"answer wrong",
         [] { return std::make_unique<CartoonChooseActionEvent>(CartoonNames::FriboFull, Answers::Lair, false, 0); },
         "interactive_game_action",
         {{"cartoon_name", S("FriboFull")}, {"object_name", S("Lair")}, {"is_correct", S("False")}, {"attempt_number", int64_t{0}}},
         "cartoon_name: FriboFull\nobject_name: Lair\nis_correct: False\nattempt_number: 0\n"},
        {"mini-game closed early",
         [] { return std::make_unique<InteractiveGameActionsEvent>(MiniGameNames::PickCarrots, InteractiveGameActionsEvent::StateValues::close); },
         "interactive_game_action", {{"name", S("PickCarrots")}, {"state", S("close")}}, "name: PickCarrots\nstate: close"},
        {"mini-game done",
         [] { return std::make_unique<InteractiveGameActionsEvent>(MiniGameNames::CatchFood, InteractiveGameActionsEvent::StateValues::done); },
         "interactive_game_action", {{"name", S("CatchFood")}, {"state", S("done")}}, "name: CatchFood\nstate: done"},
        {"map object tapped",
         [] { return std::make_unique<InteractiveObjectActionEvent>(3, InteractiveObjectActionEvent::Values::family_bunnies); },
         "interactive_object_action", {{"name", S("family_bunnies")}, {"screen_number", int64_t{3}}},
         "name: family_bunnies\nscreen_number: 3"},
        {"map screen shown",
         [] { return std::make_unique<MainScreenViewEvent>(MainScreenViewEvent::Values::pomsy_1); },
         "main_screen_view", {{"name", S("pomsy_1")}}, "name: pomsy_1"},
        {"map screen in progress",
         [] { return std::make_unique<MainScreenViewEvent>(MainScreenViewEvent::Values::inProgressScreen); },
         "main_screen_view", {{"name", S("inProgressScreen")}}, "name: inProgressScreen"},
        {"onboarding step",
         [] { return std::make_unique<OnboardingScreenViewEvent>(OnboardingScreenViewEvent::Values::bedtime_screen); },
         "onboarding_screen_view", {{"name", S("bedtime_screen")}}, "name: bedtime_screen"},
    };

    // The trace adds the row's label to a failure, since the rows all run through the same checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto event = c.make();
        EXPECT_EQ(event->Name(), c.name);
        auto parameters = event->Parameters();
        // Has to stop the test on a mismatch, as the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(parameters.size(), c.parameters.size());
        for (size_t i = 0; i < parameters.size(); ++i) {
            // Compared position by position, so swapping two parameters in an event fails here
            // even if the names and values stay the same.
            EXPECT_EQ(parameters[i].name, c.parameters[i].name);
            EXPECT_EQ(Describe(parameters[i].value), Describe(c.parameters[i].value));
        }
        EXPECT_EQ(event->ParametersToString(), c.text);
        // Rebuilt on every read, so a second read is the same.
        EXPECT_EQ(event->Parameters().size(), parameters.size());
    }
}

TEST(AnalyticsEvents, ValueNamesFollowTheirDeclarations) {
    EXPECT_EQ(ToString(InteractiveObjectActionEvent::Values::vegetable_garden), "vegetable_garden");
    EXPECT_EQ(static_cast<int>(InteractiveObjectActionEvent::Values::vegetable_garden), 12);
    // Adding or removing a value changes these counts. With 13 values numbered from 0,
    // vegetable_garden at 12 is the last one, so a value put in before it would also shift its
    // number.
    EXPECT_EQ(EnumCount<InteractiveObjectActionEvent::Values>(), 13u);
    EXPECT_EQ(EnumCount<MainScreenViewEvent::Values>(), 7u);
    EXPECT_EQ(EnumCount<OnboardingScreenViewEvent::Values>(), 5u);
    EXPECT_EQ(ToString(Answers::Nole), "Nole");
    EXPECT_EQ(static_cast<int>(Answers::Lair), 11);
}

TEST(AnalyticsService, SendHandsNameAndParametersToTheAnalyticsClient) {
    // Built from the far end inwards: the client writes to the sink and the service to the client,
    // so each is declared after the one it uses.
    engine::RecordingEventSink sink;
    engine::AnalyticsClient client(sink);
    AnalyticsService service(client);

    service.Send(InteractiveGameActionsEvent(MiniGameNames::Frog, InteractiveGameActionsEvent::StateValues::open));

    // Stops the test before records[0] is read from an empty list.
    ASSERT_EQ(sink.records.size(), 1u);
    const auto& r = sink.records[0];
    // The sink notes which client a record came from, which tells analytics records from those of
    // other clients.
    EXPECT_EQ(r.client, "analytics");
    EXPECT_EQ(r.name, "interactive_game_action");
    ASSERT_EQ(r.parameters.size(), 2u);
    // std::get throws if the value has another type, so this checks the type as well as the text.
    EXPECT_EQ(std::get<std::string>(r.parameters[0].value), "Frog");
    EXPECT_EQ(std::get<std::string>(r.parameters[1].value), "open");
}

}  // namespace
}  // namespace app
