/*
 * Checks how an offer of a cartoon and mini games is classified, and how the selection view
 * presents it and passes the choice on. The fixture writes the offer into the shared view data and
 * then asks the view service for the view, in that order. Choices end up in a recording starter,
 * so no real cartoon or game runs. The state machine stands in the main menu from the start,
 * because any other state closes the view.
 */
#include "ApplicationStateMachine/AppStateMachine.h"
#include "UI/Views/SelectActivity/ActivityOffer.h"
#include "UI/Views/SelectActivity/SelectActivityView.h"
#include "UI/Views/SelectActivity/SelectActivityViewData.h"
#include "UI/Views/SelectActivity/SelectActivityViewFactory.h"
#include "UI/Views/SelectActivity/SelectActivityViewInject.h"
#include "UI/Views/Language/LocalizedText.h"
#include "ViewsFixture.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureCache.h"

namespace app::testing {
namespace {

using G = MiniGameNames;

TEST(ActivityOfferTest, OneThingStartsAtOnceAChoiceShowsTheView) {
    struct Case {
        CartoonNames cartoon;
        std::vector<MiniGameNames> games;
        ActivityOffer offer;
    };
    // The cartoon and the games are counted together: one item in total starts directly, two or
    // more make a choice. A cartoon with a single game is therefore a choice, although neither
    // list has more than one entry.
    for (const Case& c : {Case{CartoonNames::FriboFull, {}, ActivityOffer::CartoonOnly},
                          Case{CartoonNames::None, {G::Frog}, ActivityOffer::OneGameOnly},
                          Case{CartoonNames::PomsyPart1, {G::Frog}, ActivityOffer::Choice},
                          Case{CartoonNames::None, {G::Frog, G::Puzzle}, ActivityOffer::Choice},
                          Case{CartoonNames::None, {}, ActivityOffer::Nothing}}) {
        EXPECT_EQ(ClassifyOffer(ActivitySelectingData{c.cartoon, c.games}), c.offer) << c.games.size();
    }
}

struct RecordingStarter final : IActivityStarter {
    std::vector<CartoonNames> cartoons;
    std::vector<MiniGameNames> games;
    void PlayCartoon(CartoonNames cartoon) override { cartoons.push_back(cartoon); }
    engine::Task<bool> PlayMiniGame(MiniGameNames miniGame) override {
        games.push_back(miniGame);
        co_return true;
    }
};

// Entering and leaving finish at once, so a state change in these tests waits for no real work.
struct InstantState final : IApplicationState {
    ApplicationState name;
    explicit InstantState(ApplicationState n) : name(n) {}
    ApplicationState StateName() const override { return name; }
    engine::Task<> Enter(ApplicationState) override { co_return; }
    engine::Task<> Exit(ApplicationState) override { co_return; }
};

struct SelectActivityFixture : ViewsFixture {
    RecordingStarter starter;
    // The machine gets plain pointers to these states, so they are declared before it: members are
    // built in this order and destroyed in reverse, which keeps the states alive for the machine's
    // whole life.
    InstantState menu{ApplicationState::MainMenu}, cartoon{ApplicationState::Cartoon},
        miniGame{ApplicationState::MiniGame};
    AppStateMachine states{std::vector<IApplicationState*>{&menu, &cartoon, &miniGame}};

    SelectActivityFixture() {
        container.BindInstance<IActivityStarter>(starter);
        container.BindInstance(states);
        SelectActivityViewInject::BindSelectActivityView(container);
        SelectActivityViewInject::RegisterTemplate(Catalog());
        // Puts the machine into the main menu before any view is shown and runs a frame for the
        // change to go through.
        auto change = states.ChangeState(ApplicationState::MainMenu);
        host.RunFrames(1);
    }

    // The offer has to be in the view data before the view is requested. The open view is the
    // return value, so the task goes out through the second parameter; the caller uses it to see
    // when the view has closed. Throws if no view opens.
    SelectActivityView& Show(ActivitySelectingData offer, engine::Task<>& request) {
        container.Resolve<SelectActivityViewData>().SetActivitySelectingData(std::move(offer));
        request = Service().PlayView(ViewNames::SelectActivity);
        return WaitForView<SelectActivityView>();
    }
    // The view has a fixed row of buttons and switches off those it does not need, so inactive
    // ones are skipped. Each entry joins the caption's term and the icon's name, as in
    // "MiniGames/Frog Icons/FrogIcon", so a caption paired with the wrong icon is noticed.
    static std::vector<std::string> ShownGames(SelectActivityView& view) {
        std::vector<std::string> out;
        for (SelectMiniGameButton* b : view.miniGameButtons) {
            if (b->GetGameObject().ActiveSelf()) out.push_back(b->localize->Term() + " " + b->icon->GetSprite().Name());
        }
        return out;
    }
};

TEST_F(SelectActivityFixture, CartoonAndOneGameStartsTheGameWithoutAList) {
    engine::Task<> request;
    SelectActivityView& view = Show({CartoonNames::FriboFull, {G::Frog}}, request);
    EXPECT_TRUE(view.selectActivityTypeGroup->ActiveSelf());
    EXPECT_FALSE(view.miniGameButtonsGroup->ActiveSelf());
    EXPECT_FALSE(engine::TextureCache::Current().IsLoaded("Icons/FrogIcon")) << "no icon for a single game";
    // With a single game on offer this button starts it directly; with several it opens the list
    // instead, as the next test shows.
    Tap(*view.miniGamesButton);
    EXPECT_EQ(starter.games, std::vector<MiniGameNames>{G::Frog});
    EXPECT_TRUE(request.IsCompleted()) << "a started game closes the view";
}

TEST_F(SelectActivityFixture, CartoonAndSeveralGamesListsThemInOrderWithIconsAndCaptions) {
    engine::Task<> request;
    SelectActivityView& view = Show({CartoonNames::PomsyFull, {G::Puzzle, G::Frog, G::Fishing}}, request);
    EXPECT_TRUE(view.selectActivityTypeGroup->ActiveSelf());
    Tap(*view.miniGamesButton);
    EXPECT_TRUE(starter.games.empty());
    EXPECT_FALSE(view.selectActivityTypeGroup->ActiveSelf());
    EXPECT_TRUE(view.miniGameButtonsGroup->ActiveSelf());
    // The buttons follow the order of the offer, so Frog, offered second, sits at index 1 in the
    // checks below.
    EXPECT_EQ(ShownGames(view), (std::vector<std::string>{"MiniGames/Puzzle Icons/PuzzleIcon",
                                                          "MiniGames/Frog Icons/FrogIcon",
                                                          "MiniGames/Fishing Icons/FishingIcon"}));
    EXPECT_EQ(view.miniGameButtons[1]->GetGameObject().GetComponentInChildren<engine::TextLabel>()->Text(),
              localization.GetTerm("MiniGames/Frog"))
        << "the caption shows the term's text";
    Tap(*view.miniGameButtons[1]);
    EXPECT_EQ(starter.games, std::vector<MiniGameNames>{G::Frog});

    Tap(*view.playCartoonButton);
    EXPECT_EQ(starter.cartoons, std::vector<CartoonNames>{CartoonNames::PomsyFull});
    // Any state but the main menu closes the view; its icons go with it.
    auto change = states.ChangeState(ApplicationState::Cartoon);
    ASSERT_TRUE(host.RunUntil([&] { return request.IsCompleted(); }, 1.0));
    // The icons are looked for a frame after the request ends, which leaves the closed view time
    // to release them.
    host.RunFrames(1);
    EXPECT_FALSE(engine::TextureCache::Current().IsLoaded("Icons/FrogIcon"));
}

TEST_F(SelectActivityFixture, NoCartoonOpensOnTheListAndReturnCloses) {
    engine::Task<> request;
    // Without a cartoon there is no choice between kinds of activity, so the view skips that step.
    // Return then closes the view, as there is no earlier step to go back to.
    SelectActivityView& view = Show({CartoonNames::None, {G::Bath, G::Bath2}}, request);
    EXPECT_TRUE(view.miniGameButtonsGroup->ActiveSelf());
    EXPECT_FALSE(view.selectActivityTypeGroup->ActiveSelf());
    EXPECT_EQ(ShownGames(view).size(), 2u);
    Tap(*view.retunButton);
    ASSERT_TRUE(host.RunUntil([&] { return request.IsCompleted(); }, 1.0));
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(SelectActivityFixture, MoreGamesThanButtonsOrAMissingIconFailsTheRequest) {
    // The first list holds one game too many for the buttons. The second fits, but None has no
    // icon, and the valid Frog beside it must not save the request.
    for (auto games : {std::vector<G>{G::Frog, G::Puzzle, G::Fishing, G::Bath, G::Forms}, std::vector<G>{G::None, G::Frog}}) {
        // Show cannot be used here: it waits for an open view and would throw, while these
        // requests fail before one is shown.
        container.Resolve<SelectActivityViewData>().SetActivitySelectingData({CartoonNames::None, games});
        auto request = Service().PlayView(ViewNames::SelectActivity);
        ASSERT_TRUE(host.RunUntil([&] { return request.IsCompleted(); }, 1.0));
        EXPECT_ANY_THROW(request.GetResult());
        host.RunFrames(1);
        // A failed request must leave no half-built view in the scene. The second round also shows
        // that the service still takes requests after a failure.
        EXPECT_TRUE(LiveViews<SelectActivityView>().empty());
    }
}

}  // namespace
}  // namespace app::testing
