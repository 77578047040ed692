#include <gtest/gtest.h>

#include <vector>

#include "MemoriesFixture.h"
#include "MiniGames/Memories/HelpHandMemories.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::testing;
using C = LeafCharacters;

namespace {

// Records the hints asked for, each finished at once.
class RecordingHand final : public IHelpHand {
public:
    engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken) override {
        sequences.push_back(std::move(sequence));
        co_return;
    }
    std::vector<HelpHandSequence> sequences;
};

}  // namespace

// The first board a child meets shows the tutorial: every card up for a moment, then the hand turns the
// first and the last card of one picture (here all four cards of a picture listed twice), which shrink away
// together and come back face down where they were; the flag is saved and the board's own memorisation
// follows. A second board of the same scene shows none.
TEST_F(MemoriesFixture, TheTutorialTurnsOnePictureOnTheFirstBoardOnly) {
    store.SetString("Memories_Learning_IsPlayed", "false");
    auto& level = MakeLevel("LevelFrogs", 2, 2, {{C::Frog, C::Frog}, {C::Fish, C::Bee}});
    level.Play().Forget();
    auto cards = level.GetLeafsMatrix()->GetLeafsList();
    std::vector<engine::Vector3> places;
    for (Leaf* card : cards) places.push_back(card->GetTransform().LocalPosition());

    host.RunFor(1.0);
    for (Leaf* card : cards) EXPECT_TRUE(card->Up() && card->Block()) << "all shown first";
    host.RunFor(2.1);
    for (Leaf* card : cards) {
        EXPECT_FALSE(card->Up());
        EXPECT_FLOAT_EQ(card->GetTransform().LocalPosition().z, learning.leafsOffset.z) << "lifted above the overlay";
    }
    bool allHidden = host.RunUntil(
        [&] {
            for (Leaf* card : cards) {
                if (card->GetTransform().LocalScale().x > 0.001f) return false;
            }
            return true;
        },
        5.0);
    EXPECT_TRUE(allHidden) << "all four shrink together";
    ASSERT_TRUE(host.RunUntil([&] { return learning.IsShowed(); }, 5.0));
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_FALSE(cards[i]->Up());
        EXPECT_FLOAT_EQ(cards[i]->GetTransform().LocalScale().x, 1.0f) << "back";
        EXPECT_FLOAT_EQ(cards[i]->GetTransform().LocalPosition().z, places[i].z) << "back in place";
        EXPECT_TRUE(cards[i]->Block()) << "the board's own memorisation follows";
    }
    EXPECT_EQ(store.GetString("Memories_Learning_IsPlayed"), "true");
    EXPECT_GE(SoundCount("Click"), 2u);
    EXPECT_EQ(SoundCount("SmallWin"), 1u);

    host.RunFor(3.1);
    for (C picture : {C::Frog, C::Frog}) {
        auto frogs = CardsOf(level, picture);
        std::vector<Leaf*> free;
        for (Leaf* f : frogs) {
            if (!f->Up()) free.push_back(f);
        }
        ASSERT_GE(free.size(), 2u);
        Tap(level, *free[0]);
        host.RunFor(0.6);
        Tap(level, *free[1]);
        host.RunFor(1.2);
    }
    ASSERT_TRUE(host.RunUntil([&] { return level.CurrentStage() == 1 && level.GetLeafsMatrix(); }, 2.0));
    size_t clicks = SoundCount("Click");
    host.RunFor(level.memorizationTime + 0.1);
    EXPECT_TRUE(level.InOpenPlay()) << "no tutorial on the next board: only the memorisation";
    EXPECT_EQ(SoundCount("Click"), clicks);
    EXPECT_EQ(SoundCount("SmallWin"), 3u);
}

// The idle hint points at the first card of the board that is face down, in creation order; face-up and
// found cards are passed over, and with none left (or no board) there is no hint. A quiet window of 5 s
// brings one; a held touch would keep it away (the base driver's rule).
TEST_F(MemoriesFixture, TheIdleHintPointsAtTheFirstFaceDownCard) {
    RecordingHand hand;
    auto& hint = scene.CreateObject("IdleHint").AddComponent<HelpHandMemories>();
    hint.Construct(hand, factory);
    hint.handAnchor = &scene.CreateObject("HandAnchor");
    EXPECT_EQ(hint.Target(), nullptr) << "no board";

    auto grid = factory.Create(2, 2, {C::Frog, C::Fish}, {1, 1, 1});
    auto cards = grid.GetLeafsList();
    EXPECT_EQ(hint.Target(), cards[0]) << "a new card counts as face down";
    cards[0]->TurnUp().Forget();
    cards[1]->TurnUp().Forget();
    EXPECT_EQ(hint.Target(), cards[2]);
    cards[2]->GetGameObject().Destroy();
    host.RunFrames(1);
    EXPECT_EQ(hint.Target(), cards[3]) << "a card gone is passed over";
    cards[3]->TurnUp().Forget();
    EXPECT_EQ(hint.Target(), nullptr);
    cards[1]->TurnDown().Forget();

    host.RunFor(5.2);
    ASSERT_EQ(hand.sequences.size(), 1u);
    const auto& steps = hand.sequences[0].Steps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[1].kind, HelpHandStep::Kind::MoveTo);
    EXPECT_EQ(steps[1].target.Get(), &cards[1]->GetGameObject());
}
