/*
 * Checks the fixed content cartoons are built from: which parts each cartoon has and in what
 * order, which answer clips belong to a question, and what the question data accepts. The fixture
 * wires a CartoonsContainer from app services and fakes, and its tests only read the table and
 * create cartoons, without playing one. The clip name and question data tests need no fixture, as
 * they call static functions or a container of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "CartoonFakes.h"
#include "Cartoons/CartoonsContainer.h"
#include "Cartoons/InteractiveClipNames.h"
#include "Cartoons/Interactives/InteractiveDataContainer.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "UI/Views/ViewService.h"
#include "app/VideoPlaying/FakeVideo.h"
#include "app/support/ClipServiceFakes.h"
#include "engine/testing/TestHost.h"

using namespace cartoon_testing;
using namespace app;

namespace {

// Lets MiniGamePlayer be constructed without game states: a change finishes at once and no game is
// ever current.
struct NoGames final : IMiniGameStates {
    engine::Task<> ChangeToMiniGame() override { co_return; }
    bool IsMiniGameCurrent() const override { return false; }
};

// Members are built in the order they are declared and many take references to earlier ones, so
// the order matters. The table comes last, which also means it is destroyed before anything it
// refers to.
class CartoonTable : public ::testing::Test {
protected:
    engine::TestHost host;
    Log log;
    FakeClips clips{log};
    FakeCurtain curtain{log};
    testing_support::FakeInternet internet;
    testing_support::FakeLanguage language;
    ViewService views{std::vector<IViewUnit*>{}};
    MediaPlayerPool pool;
    VideoPresenter presenter{pool};
    ClipReferencesContainer references;
    VideoPlayer videoPlayer{references, presenter, language, ClipServicesSettings{"/clips", "", ""}};
    MiniGameSelector selector;
    MiniGameLoopActivity loop;
    NoGames states;
    SeededRandomGenerator random{1};
    MiniGamePlayer games{selector, loop, states, MiniGameOrderConfig{}, random};
    engine::DiContainer container;
    InteractiveAnchorContainer anchor;
    InteractiveDataContainer data;
    InteractiveFactory factory{container, anchor, data};
    // The curtain is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; the default one would delete an object that was not made with `new`.
    CartoonsContainer table{videoPlayer, games, factory,
                            std::shared_ptr<ICartoonCurtain>(&curtain, [](ICartoonCurtain*) {}),
                            clips, views, internet};
};

}  // namespace

// The sizes add up as 9 + 4 + 5 for Fribo and 9 + 3 + 3 + 2 for Pomsy, 35 in all. Pomsy_1 appears
// only in the full cartoon, so the three Pomsy pieces together have 8 parts, not 9.
TEST_F(CartoonTable, SevenCartoonsOfThirtyFiveParts) {
    const std::map<CartoonNames, std::vector<std::string>> expected{
        {CartoonNames::FriboFull, {"Fribi_1", "WhoEatsRaspberries", "Fribi_2", "PickRaspberries", "Fribi_3",
                                   "PollinationOfFlowers", "Fribi_4", "WhereDoesTheBeeLive", "Fribi_5"}},
        {CartoonNames::FriboPart1, {"Fribi_1", "WhoEatsRaspberries", "Fribi_2", "PickRaspberries"}},
        {CartoonNames::FriboPart2, {"Fribi_3", "PollinationOfFlowers", "Fribi_4", "WhereDoesTheBeeLive", "Fribi_5"}},
        {CartoonNames::PomsyFull, {"Pomsy_1", "Pomsy_2", "AnimalThatCanJump", "Frog", "Pomsy_3", "SelectWhatBunniesEat",
                                   "PickCarrots", "Pomsy_4", "SelectTheBestLocationForTheBunny"}},
        {CartoonNames::PomsyPart1, {"Pomsy_2", "AnimalThatCanJump", "Frog"}},
        {CartoonNames::PomsyPart2, {"Pomsy_3", "SelectWhatBunniesEat", "PickCarrots"}},
        {CartoonNames::PomsyPart3, {"Pomsy_4", "SelectTheBestLocationForTheBunny"}},
    };
    std::map<CartoonNames, std::vector<std::string>> got;
    std::set<const ICartoonPart*> objects;
    // An entry in `got` appears only with its first part, so a cartoon with an empty part list
    // would be missing from the map and fail the comparison.
    for (const auto& [name, parts] : table.Cartoons())
        for (const auto& part : *parts) {
            got[name].push_back(part->PartName());
            // Collects addresses, not names: Fribi_1 in FriboFull and in FriboPart1 must be two
            // objects, and a shared one would bring the count below 35.
            objects.insert(part.get());
        }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(objects.size(), 35u) << "every cartoon has part objects of its own";
}

// Two cartoons of one name are two plays over the same parts; a name without parts is an error line and no
// cartoon; the table is built once and its access logged every time.
TEST_F(CartoonTable, CartoonsShareTheirNamesPartsAndUnknownNamesGiveNone) {
    auto first = table.GetCartoon(CartoonNames::FriboPart2);
    auto second = table.GetCartoon(CartoonNames::FriboPart2);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    auto* a = dynamic_cast<Cartoon*>(first.get());
    auto* b = dynamic_cast<Cartoon*>(second.get());
    ASSERT_TRUE(a && b);
    // Compares addresses, since equal contents would not prove that both cartoons use the same
    // list.
    EXPECT_EQ(&a->Parts(), &b->Parts());
    EXPECT_EQ(a->Parts().size(), 5u);
    EXPECT_EQ(a->Parts().front()->PartName(), "Fribi_3");
    EXPECT_EQ(table.GetCartoon(CartoonNames::None), nullptr);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "Cannot find parts for cartoon: None"));
    // Two requests for FriboPart2 and one for None make 3, so the failed request is logged as
    // well.
    EXPECT_EQ(host.Logs().CountContaining("Cartoons Get"), 3u);
}

TEST(InteractiveClipNames, EveryQuestionHasItsThreeAnswerClipsInOrder) {
    for (auto q : AllValues<InteractiveNames>()) {
        auto clips = InteractiveClipNames::Of(q);
        if (q == InteractiveNames::None) {
            EXPECT_TRUE(clips.empty());
            continue;
        }
        // Asserted, not just expected, because the loop below indexes three elements.
        ASSERT_EQ(clips.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(ToString(clips[i]), "Interactive_" + std::string(ToString(q)) + "_" + std::to_string(i + 1));
    }
}

// The built asset holds every question; a broken one is refused with what is wrong; a question it lacks
// reads as the empty record with the sound of value 0.
TEST(InteractiveDataContainer, TheAssetIsCheckedAndMissingQuestionsReadEmpty) {
    auto built = InteractiveDataContainer::LoadBuilt();
    for (auto q : AllValues<InteractiveNames>()) {
        if (q == InteractiveNames::None) continue;
        auto data = built.GetInteractive(q);
        EXPECT_EQ(data.Name, q);
        EXPECT_EQ(data.AnswerClips.size(), 3u);
        // Value 0 is what a missing question returns, so a built question must have another sound.
        EXPECT_NE(built.GetInteractiveSound(q), static_cast<AudioName>(0));
    }
    // Ends right before the answer list; each broken case adds its own list and the closing
    // brackets, so the rest of the record stays the same.
    const std::string entry =
        R"({"name": "WhoEatsRaspberries", "correctAnswer": "Squirrel", "template": "t", "sound": "tap", "answerClips": )";
    struct Case {
        std::string json;
        const char* says;
    };
    // In turn: a clip that is not among the question's own, a list that leaves out the correct
    // answer Squirrel, an answer name that does not exist, and a number where the list of
    // questions belongs. Bear leaves Squirrel without a clip too, yet the unknown name is what
    // must be reported.
    const Case broken[] = {
        {R"({"interactives": [)" + entry + R"([{"answer": "Squirrel", "clip": "Fribi_1"}]}]})", "is not one of"},
        {R"({"interactives": [)" + entry + R"([{"answer": "Wolf", "clip": "Interactive_WhoEatsRaspberries_1"}]}]})",
         "has no clip"},
        {R"({"interactives": [)" + entry + R"([{"answer": "Bear", "clip": "Interactive_WhoEatsRaspberries_1"}]}]})",
         "unknown answer"},
        {R"({"interactives": 3})", "InteractiveDataContainer"},
    };
    for (const auto& c : broken) {
        try {
            InteractiveDataContainer::Parse(c.json);
            // Reached only when Parse accepts the broken text. An exception of another type would
            // pass the handler below and fail the test too.
            ADD_FAILURE() << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    InteractiveDataContainer empty;
    // The name None marks the record as empty; the answer Wolf alone would not, as it is also a
    // valid answer in question data.
    EXPECT_EQ(empty.GetInteractive(InteractiveNames::AnimalThatCanJump).Name, InteractiveNames::None);
    EXPECT_EQ(empty.GetInteractive(InteractiveNames::AnimalThatCanJump).CorrectAnswer, Answers::Wolf);
    EXPECT_EQ(empty.GetInteractiveSound(InteractiveNames::AnimalThatCanJump), static_cast<AudioName>(0));
}
