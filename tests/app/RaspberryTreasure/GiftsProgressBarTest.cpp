#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerFixture.h"

using namespace app;
using namespace app::testing;

namespace {

struct Bar : RunnerFixture {
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
    std::vector<RaspberryTreasureGift*> gifts;

    explicit Bar(int icons = 3) {
        bar.maxGifts = icons;
        bar.Init(MiniGameNames::RaspberryTreasure);
        auto& shelf = scene.CreateObject("Shelf");
        for (int i = 0; i < 5; ++i) gifts.push_back(&MakeGift(shelf));
        subscriptions.push_back(bar.OnTakeAllGifts.Subscribe([this] { events.push_back("take all"); }));
        subscriptions.push_back(bar.OnFilled.Subscribe([this] { events.push_back("filled"); }));
        Settle();
    }
};

}  // namespace

// A gift queued twice claims one icon; the claim of the last icon raises OnTakeAllGifts before the flight,
// the arrival OnFilled once; a full bar refuses gifts; Clear empties it and re-arms both for the next fill.
TEST(GiftsProgressBar, EventsOfAFillAndTheReset) {
    Bar b;
    b.bar.AddGift(*b.gifts[0]);
    b.bar.AddGift(*b.gifts[0]);
    b.bar.AddGift(*b.gifts[1]);
    b.host.RunFrames(1);
    EXPECT_TRUE(b.gifts[1]->Collected()) << "the latest queued goes first";
    EXPECT_FALSE(b.gifts[0]->Collected());
    b.host.RunFrames(2);
    EXPECT_EQ(b.bar.FilledCount(), 2) << "a gift queued twice takes one icon";
    b.bar.AddGift(*b.gifts[0]);
    EXPECT_EQ(b.bar.FilledCount(), 2) << "a collected gift is refused";
    b.bar.AddGift(*b.gifts[2]);
    b.host.RunFrames(1);
    EXPECT_EQ(b.events, std::vector<std::string>{"take all"});
    EXPECT_TRUE(b.bar.IsFilled());
    b.bar.AddGift(*b.gifts[3]);
    b.host.RunFor(0.7 + 0.3 + 0.5 + 0.1);
    EXPECT_EQ(b.events, (std::vector<std::string>{"take all", "filled"}));
    EXPECT_FALSE(b.gifts[3]->Collected()) << "a full bar takes no gift";
    EXPECT_FALSE(b.gifts[2]->GetGameObject().ActiveSelf());

    b.bar.Clear(1);
    EXPECT_EQ(b.bar.FilledCount(), 0);
    EXPECT_EQ(b.sounds.played.back(), "RaspberryTreasureRefresh");
    b.host.RunFor(0.2);
    for (int i = 2; i < 5; ++i) b.gifts[i]->SetCollected(false);
    b.bar.AddGift(*b.gifts[2]);
    b.host.RunFrames(1);
    b.bar.AddGift(*b.gifts[3]);
    b.host.RunFrames(1);
    b.bar.AddGift(*b.gifts[4]);
    b.host.RunFor(2.0);
    EXPECT_EQ(b.events, (std::vector<std::string>{"take all", "filled", "take all", "filled"}));
}

// Filling without a gift raises nothing, even for the last icon, and the bar then refuses gifts; a bar of
// no icons is full from the start.
TEST(GiftsProgressBar, FillingWithoutGiftsAndAnEmptyBar) {
    Bar b(2);
    b.bar.FillIconWithoutGift();
    b.bar.FillIconWithoutGift();
    b.bar.AddGift(*b.gifts[0]);
    b.host.RunFor(2.0);
    EXPECT_TRUE(b.events.empty());
    EXPECT_FALSE(b.gifts[0]->Collected());

    Bar none(0);
    EXPECT_EQ(none.bar.IconsCount(), 0);
    EXPECT_TRUE(none.bar.IsFilled());
}

// The catching game's course between its worlds: the sea icons are cleared over to a stage's look, removed,
// and a space set is built from the second template, whose first icon fills by itself.
TEST(GiftsProgressBar, TheCatchingGameSwitchesItsIconsFromSeaToSpace) {
    RunnerFixture f;
    auto named = [](const char* name) {
        return [name](engine::GameObject& parent) -> ProgressBarIconRunner& {
            return parent.CreateChild(name).AddComponent<ProgressBarIconRunner>();
        };
    };
    f.bar.iconTemplate1 = named("SeaIcon");
    f.bar.iconTemplate2 = named("SpaceIcon");
    f.bar.maxGifts = 3;
    f.bar.Init(GameMode::Sea);
    ASSERT_EQ(f.bar.IconsCount(), 3);
    for (auto* icon : f.bar.Icons()) EXPECT_EQ(icon->GetGameObject().Name(), "SeaIcon");
    for (int i = 0; i < 3; ++i) f.bar.FillIconWithoutGift();
    ASSERT_TRUE(f.bar.IsFilled());

    f.bar.Clear(1);
    EXPECT_EQ(f.bar.FilledCount(), 0);
    f.host.RunFor(3 * 0.03 + 1.1);
    for (auto* icon : f.bar.Icons()) EXPECT_EQ(icon->CurrentState(), 1) << "the look of the stage after the fade";

    std::vector<engine::Ref<ProgressBarIconRunner>> sea(f.bar.Icons().begin(), f.bar.Icons().end());
    f.bar.RemoveIcons();
    EXPECT_EQ(f.bar.IconsCount(), 0);
    f.host.RunFrames(1);
    for (auto& icon : sea) EXPECT_FALSE(icon) << "destroyed";

    f.bar.Init(GameMode::Space);
    ASSERT_EQ(f.bar.IconsCount(), 3);
    for (auto* icon : f.bar.Icons()) EXPECT_EQ(icon->GetGameObject().Name(), "SpaceIcon");
    f.bar.FillIconWithoutGift();
    EXPECT_EQ(f.bar.FilledCount(), 1);
    EXPECT_FALSE(f.bar.IsFilled());

    // A set rebuilt while the clear before it still fades keeps the look it was made with.
    f.bar.Clear(2);
    f.host.RunFor(0.5);
    f.bar.RemoveIcons();
    f.bar.Init(GameMode::Sea);
    f.host.RunFor(1.5);
    ASSERT_EQ(f.bar.IconsCount(), 3);
    for (auto* icon : f.bar.Icons()) EXPECT_EQ(icon->CurrentState(), 0);
}
