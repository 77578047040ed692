/*
 * Checks how HelpHandService lends out pooled hands and where it puts them. Create takes a hand
 * for an anchor and returns a builder; PlaySequence runs the steps queued on the builder, and the
 * hand is free again once the sequence has ended. The tests read the hand pointer from the builder
 * right after Create and compare these pointers to see which hand was reused.
 */
#include "HelpHandFixture.h"
#include "Services/HelpHand/HelpHandInstaller.h"
#include "engine/di/DiContainer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace app::testing {
namespace {

using HelpHandServiceTest = HelpHandFixture;

TEST_F(HelpHandServiceTest, ReusesTheEarliestFreeHandAndGrowsWhenAllAreTaken) {
    auto& anchor = Object("Anchor", {0, 0, 0});
    auto& b = service.Create(anchor);
    HelpHand* first = b.Hand();
    auto long1 = b.Wait(1).PlaySequence({});
    auto& b2 = service.Create(anchor);
    HelpHand* second = b2.Hand();
    // This hand is taken for 0.1 s and the first for 1 s, so after the 0.2 s run below only the
    // second one is free.
    auto short2 = b2.Wait(0.1f).PlaySequence({});
    EXPECT_NE(first, second);
    EXPECT_EQ(service.Pool(), (std::vector<HelpHand*>{first, second}));
    EXPECT_TRUE(InPersistentScene(*first));

    host.RunFor(0.2);
    auto& b3 = service.Create(anchor);
    EXPECT_EQ(b3.Hand(), second);
    auto empty = b3.PlaySequence({});
    EXPECT_TRUE(empty.IsCompleted()) << "a sequence with no steps frees its hand at once";
    EXPECT_FALSE(second->Active());

    host.RunFor(1.0);
    // The clock has passed 1.2 s, so the first hand's 1 s wait is over too; with both free, the
    // one earlier in the pool wins.
    EXPECT_EQ(service.Create(anchor).Hand(), first);
    EXPECT_EQ(service.Pool().size(), 2u);
}

TEST_F(HelpHandServiceTest, PlacesTheHandOnItsLayerAndOrderAtTheAnchor) {
    auto& anchor = Object("Anchor", {2, 3, 0});
    auto& b = service.Create(anchor, {0, 0, -1}, 3, "MiniGame");
    HelpHand& hand = *b.Hand();
    auto* sprite = hand.GetGameObject().GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SortingLayer(), engine::SortingLayers::MiniGame);
    EXPECT_EQ(hand.GetGameObject().Layer(), engine::SortingLayers::MiniGame);
    EXPECT_EQ(hand.SortOrder(), 3);
    EXPECT_EQ(hand.GetTransform().Position(), (engine::Vector3{2, 3, -1}));
    // Frees the hand at once, so that the next Create returns this same hand and the sprite and
    // hand references stay the right ones to check.
    b.PlaySequence({}).GetResult();

    service.Create(anchor);
    EXPECT_EQ(sprite->SortingLayer(), engine::SortingLayers::HelpHand);
    EXPECT_EQ(hand.SortOrder(), 0);
    // The position is the fingertip: the art hangs below and around it.
    engine::Rect bounds = sprite->Bounds();
    // With the fingertip at (2, 3), the left edge lies at 1.24 and the top edge, y plus height, at
    // 3.08.
    EXPECT_NEAR(bounds.x, 2.0f - 0.76f, 1e-4f);
    EXPECT_NEAR(bounds.y + bounds.height, 3.0f + 0.08f, 1e-4f);
}

TEST_F(HelpHandServiceTest, TheInstallerBindsOneServiceOverTheSharedBuilder) {
    engine::DiContainer container;
    InstallHelpHandServices(container);
    auto& installed = container.Resolve<HelpHandService>();
    auto& b = installed.Create(Object("Anchor", {}));
    EXPECT_EQ(&b, &container.Resolve<HelpHandSequenceBuilder>());
    EXPECT_TRUE(InPersistentScene(*b.Hand()));
    b.PlaySequence({}).GetResult();
}

}  // namespace
}  // namespace app::testing
