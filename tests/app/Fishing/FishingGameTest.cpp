#include <gtest/gtest.h>

#include <algorithm>

#include "FishingFixture.h"
#include "MiniGames/Fishing/HelpHandFishing.h"

using namespace app;
using namespace app::fishing;
using namespace app::testing;

namespace {

bool WaitForAWish(FishingFixture& f) {
    return f.host.RunUntil([&] { return f.game->FishingAvailable() && f.WishIsInTheSea(); }, 10.0);
}

}  // namespace

// The sea fills to two fish 1.2 s apart with the close button away, then the customer asks for one of
// them. A wrong fish gets the haptic, the wrong sound and the reaction, and the next tap is judged at once;
// the wanted one is hooked and flown into the bar while other taps are ignored, a new fish swims in, the
// fisher casts and the next wish is again a fish in the sea; the catch that fills the bar wins, with no new
// fish after it.
TEST(FishingGame, CatchesTheWantedFishUntilTheBarIsFull) {
    FishingFixture f({.icons = 2});
    auto& close = f.scene.CreateObject("Close");
    f.sea->closeButton = &close;
    f.Start();
    EXPECT_FALSE(close.ActiveSelf());
    f.host.RunFor(1.25);
    EXPECT_EQ(f.sea->Fishes().size(), 1u);
    ASSERT_TRUE(WaitForAWish(f));
    EXPECT_TRUE(close.ActiveSelf());
    EXPECT_EQ(f.sea->Fishes().size(), 2u);

    f.FishOf(false)->Press();
    EXPECT_EQ(f.haptics.calls, std::vector<std::string>{"Medium"});
    EXPECT_EQ(f.Count("sound wrong_answer"), 1);
    EXPECT_TRUE(f.game->FishingAvailable()) << "the next tap is judged at once";

    for (int caught = 1; caught <= 2; ++caught) {
        SCOPED_TRACE(caught);
        Fish* wanted = f.FishOf(true);
        Fish* other = f.FishOf(false);
        wanted->Press();
        EXPECT_EQ(f.Count("sound TapOnFish"), caught);
        other->Press();
        EXPECT_EQ(f.Count("sound wrong_answer"), 1) << "ignored during the catch";
        if (caught == 2) break;
        ASSERT_TRUE(WaitForAWish(f));
        EXPECT_EQ(f.bar->FilledCount(), 1);
        EXPECT_EQ(f.sea->Fishes().size(), 2u);
        EXPECT_EQ(f.Count("sound Fishing"), 1);
        EXPECT_EQ(f.Count("sound ProgressBAr"), 1);
    }
    ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("enter MainMenu") == 1; }, 10.0));
    EXPECT_TRUE(f.bar->IsFilled());
    EXPECT_EQ(f.sea->Fishes().size(), 1u) << "no new fish after the winning catch";
    EXPECT_EQ(f.Count("sound Fishing"), 1);
    EXPECT_EQ(f.Count("give five Fishing"), 1);
}

// On the first run the tutorial brings one fish, asks for it and catches it for the child while the sea
// fills; its catch lands in the bar after the bar was cleared, so the game goes on with one fish caught, two
// in the sea and a wish among them. The next run skips it.
TEST(FishingGame, TheTutorialCatchesItsFishOnce) {
    FishingFixture f({.tutorialPlayed = false});
    f.Start();
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.hand.played.empty(); }, 5.0));
    EXPECT_EQ(f.sea->Fishes().size(), 1u);
    const auto& steps = f.hand.played[0].Steps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[1].kind, HelpHandStep::Kind::MoveTo);
    EXPECT_EQ(steps[1].target.Get(), &f.sea->Fishes()[0]->GetGameObject());
    ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("sound TapOnFish") == 1; }, 5.0));
    ASSERT_TRUE(f.host.RunUntil([&] { return f.bar->FilledCount() == 1; }, 10.0));
    ASSERT_TRUE(WaitForAWish(f));
    f.host.RunFor(2.0);
    EXPECT_EQ(f.bar->FilledCount(), 1);
    EXPECT_EQ(f.sea->Fishes().size(), 2u);
    EXPECT_EQ(f.store.GetString(MiniGameLearning::FlagKey(MiniGameNames::Fishing)).value_or(""), "true");
}

// A sea of fewer than one fish, no fish pictures or fish that cannot swim make no game: the reason goes to
// the log and the game leaves without opening.
TEST(FishingGame, RefusesToStartOnBrokenData) {
    struct Case {
        const char* reason;
        FishingFixture::Settings settings;
    };
    for (const Case& c : {Case{"MaxFishCount 0", {.seaSize = 0}}, Case{"no fish pictures", {.sprites = 0}},
                          Case{"upDownInterval 2 - upDownRandomize 2", {.upDownInterval = 2, .upDownRandomize = 2}}}) {
        SCOPED_TRACE(c.reason);
        FishingFixture f(c.settings);
        f.Start();
        f.host.RunFor(2.0);
        EXPECT_TRUE(f.host.Logs().Contains(engine::LogLevel::Error, c.reason));
        EXPECT_EQ(f.Count("open Fishing"), 0);
        EXPECT_EQ(f.Count("enter MainMenu"), 1);
        EXPECT_TRUE(f.sea->Fishes().empty());
    }
}

// The idle hint follows the first fish of the sea of the wanted type; with no wish, or none of that type
// swimming, there is no target.
TEST(FishingGame, HintFollowsTheWantedFish) {
    FishingFixture f;
    HelpHandFishing* hint = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        auto& object = f.scene.CreateObject("Hint");
        hint = &object.AddComponent<HelpHandFishing>();
        hint->handAnchor = &object;
    }
    f.factory->Initialize();
    EXPECT_EQ(hint->Target(), nullptr) << "an empty sea";
    Fish& first = f.sea->CreateNewFish();
    Fish& second = f.sea->CreateNewFish();
    EXPECT_EQ(hint->Target(), nullptr) << "no wish yet";
    f.customer->UpdateWantedFish().Forget();
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.customer->WantedFish().empty(); }, 2.0));
    Fish& wanted = first.FishType() == f.customer->WantedFish() ? first : second;
    EXPECT_EQ(hint->Target(), &wanted);
    f.sea->KillFish(wanted);
    EXPECT_EQ(hint->Target(), nullptr) << "the wanted type no longer swims";
}
