#include <gtest/gtest.h>

#include "Cartoons/CartoonsParts/TransitionCurtain.h"
#include "app/MiniGames/MiniGameFixture.h"

using app::testing::MiniGameFixture;

// A game part right after a question: the cartoon's opening of the closed curtain and the game's closing
// come in the same frame; the curtain stays shut, silently. An opening on its own still opens it.
TEST(CartoonCurtain, AnOpeningDroppedByACloseInTheSameFrameLeavesItShut) {
    MiniGameFixture f;
    app::TransitionCurtain curtain(&f.transition);
    auto in = curtain.PlayIn();
    f.host.RunFor(0.6);
    ASSERT_TRUE(curtain.IsShovingNow());
    ASSERT_EQ(f.sounds.played.size(), 1u);

    auto out = curtain.PlayOut();
    auto again = curtain.PlayIn();
    EXPECT_TRUE(again.IsCompleted()) << "already shut";
    f.host.RunFor(1.0);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_TRUE(curtain.IsShovingNow());
    EXPECT_EQ(f.sounds.played.size(), 1u);

    auto opening = curtain.PlayOut();
    f.host.RunFor(1.0);
    EXPECT_TRUE(opening.IsCompleted());
    EXPECT_FALSE(curtain.IsShovingNow());
    EXPECT_EQ(f.sounds.played.size(), 2u);
}
