/*
 * Checks the view in which a character offers a high five after a game, driven through its
 * presenter. The presenter picks the game's character in the shared view data and then requests
 * the view, so a game without a character fails before anything is shown. The tests advance time
 * in small steps around the moments when taps start to count and when the view closes. A last test
 * checks the default settings without any view.
 */
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "UI/Views/GiveFive/GiveFiveViewData.h"
#include "UI/Views/GiveFive/GiveFiveViewPresenter.h"
#include "ViewsMoreFixture.h"
#include "engine/anim/SkeletonAnimation.h"

namespace app::testing {
namespace {

struct GiveFiveViewTest : ViewsMoreFixture {
    // Declared before the presenter, which is built from it. Both rely on the base fixture having
    // bound its services already.
    GiveFiveViewData& data = container.Resolve<GiveFiveViewData>();
    GiveFiveViewPresenter presenter{data, Service()};

    void TapBackdrop(GiveFiveView& view) { Tap(*view.blur); }
};

// Each game shows the character set for it, in a row of games that switches between the two; the
// character comes once the backdrop is in, and only a tap 0.6 s after that gives five, closing the view a
// second later.
TEST_F(GiveFiveViewTest, ShowsEachGamesCharacterAndClosesOnlyAfterAnAcceptedTap) {
    data.gameCharacterSettings = {{MiniGameNames::Frog, GiveFiveCharacter::Fribo},
                                  {MiniGameNames::Puzzle, GiveFiveCharacter::Fribo},
                                  {MiniGameNames::Fishing, GiveFiveCharacter::Pomsy}};
    // Frog and Puzzle share a rig and Fishing uses the other, so the row covers both keeping the
    // character and switching it.
    for (auto [game, rig] : {std::pair{MiniGameNames::Frog, "givefive_fribo"},
                             std::pair{MiniGameNames::Puzzle, "givefive_fribo"},
                             std::pair{MiniGameNames::Fishing, "givefive_pomsy"}}) {
        SCOPED_TRACE(std::string(ToString(game)));
        events.clear();
        engine::Task<> shown = presenter.ShowGiveFive(game, {});
        GiveFiveView& view = WaitForView<GiveFiveView>();
        EXPECT_EQ(view.animator->Data().Name(), rig);
        EXPECT_FALSE(view.animator->GetGameObject().ActiveSelf()) << "hidden while the backdrop fades in";
        TapBackdrop(view);
        host.RunFor(0.4);
        ASSERT_TRUE(view.animator->GetGameObject().ActiveSelf());
        EXPECT_FALSE(view.CanClose());
        // The character is visible by now but does not accept taps yet, so this tap and the one
        // made during the fade must leave the view open.
        TapBackdrop(view);
        host.RunFor(0.5);
        ASSERT_TRUE(view.CanClose()) << "taps in the first 0.6 s are ignored";
        TapBackdrop(view);
        EXPECT_EQ(view.animator->GetCurrent(0)->Animation().name, "click");
        // A further tap must not restart the wait: the view is still open 0.8 s later and closed
        // after another 0.3 s, counted from the accepted tap.
        TapBackdrop(view);
        host.RunFor(0.8);
        EXPECT_FALSE(shown.IsCompleted()) << "the view closes a full second after the accepted tap";
        host.RunFor(0.3);
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_EQ(events, (std::vector<std::string>{"opened", "closed"}));
        host.RunFrames(1);
    }
}

TEST_F(GiveFiveViewTest, AGameWithoutACharacterFailsBeforeAnyViewIsAskedFor) {
    data.gameCharacterSettings = {{MiniGameNames::Frog, GiveFiveCharacter::Fribo}};
    // Set to a character the map does not contain, so the check below notices if the failed lookup
    // overwrites the selection.
    data.SelectedCharacter = GiveFiveCharacter::Pomsy;
    engine::Task<> shown = presenter.ShowGiveFive(MiniGameNames::Bath, {});
    host.RunFor(0.5);
    ASSERT_TRUE(shown.IsCompleted());
    // The lookup error does not escape from the call itself; it is kept in the task and thrown
    // when the result is read.
    EXPECT_THROW(shown.GetResult(), std::out_of_range);
    EXPECT_EQ(data.SelectedCharacter, GiveFiveCharacter::Pomsy);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Service().CurrentView(), ViewNames::None);
}

TEST(GiveFiveDefaultDataTest, EveryGameHasACharacterWithATemplate) {
    auto data = GiveFiveViewInject::DefaultData();
    for (MiniGameNames game : AllValues<MiniGameNames>()) {
        // None stands for no game, so it needs no character. A game added to the enum is picked up
        // by this loop and fails until it has one.
        if (game == MiniGameNames::None) continue;
        data->SetCharacterFor(game);
        EXPECT_FALSE(data->GetAsset().empty()) << ToString(game);
    }
}

}  // namespace
}  // namespace app::testing
