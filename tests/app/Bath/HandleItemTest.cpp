/*
 * Tests the real tool the child drags: which presses it reports, how it comes home, what its tray
 * shows and when its pulse runs. Pointer input is scripted in world coordinates, and the fixture
 * collects the tool's pressed and released events. Two states run through the tests: the block,
 * set by StartMoving and lifted on arrival at home, and the last variant taken, which SetupVisual
 * resets to the middle one.
 */
#include <gtest/gtest.h>

#include "BathSceneFixture.h"
#include "MiniGames/Bath/HandleItem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/testing/InputScript.h"

using namespace app;
using namespace app::bath;
using namespace app::bath::testing;

namespace {

// The tool at (5, 0) with its three variants stacked 2 units apart and a button on the interface canvas.
struct HandleItemFixture : BathSceneFixture, ::testing::Test {
    HandleItem* tool = nullptr;
    // `host` comes from the base fixture, which is built before the members here, so it can be
    // used already.
    engine::InputScript input{host};
    std::vector<HandleItemZone> presses;
    int releases = 0;
    // Held as members so that the handlers stay subscribed for the whole test.
    engine::Subscription pressed, released;

    HandleItemFixture() {
        engine::SceneManager::ConstructionScope scope(&container);
        auto& canvasObject = scene.CreateObject("Canvas");
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        auto& button = canvasObject.CreateChild("Button");
        button.GetTransform().SetPosition({-5.0f, 3.0f, 0.0f});
        button.AddComponent<engine::Image>().SetSize({2.0f, 2.0f});

        auto& o = scene.CreateObject("HandleItem");
        o.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
        tool = &o.AddComponent<HandleItem>();
        tool->canvas = &canvas;
        tool->renderBg = &o.CreateChild("Tray").AddComponent<engine::SpriteRenderer>();
        tool->itemMain = &o.CreateChild("Dragged").AddComponent<engine::SpriteRenderer>();
        tool->itemMain->GetGameObject().SetActive(false);
        // Blank sprites will do, one for each variant, as the tests check which pictures are shown
        // and not what is on them.
        std::vector<engine::Sprite> sprites(3);
        tool->handleSprites = {{BathHandleItemType::Wash, sprites}, {BathHandleItemType::Shower, sprites}};
        tool->handleBackSprites = {{BathHandleItemType::Wash, {}}, {BathHandleItemType::Shower, {}}};
        for (int v = 0; v < 3; ++v) {
            auto& variant = o.CreateChild("Variant" + std::to_string(v));
            // Gives local heights 2, 0 and -2 for v = 0, 1, 2, so with the tool at (5, 0) the
            // variants stand at (5, 2), (5, 0) and (5, -2). Their colliders are 1.8 high, which
            // leaves gaps of 0.2, so a point is within one variant at most.
            variant.GetTransform().SetLocalPosition({0.0f, 2.0f * static_cast<float>(1 - v), 0.0f});
            HandleItemVariant record;
            record.zoneCollider = &variant.AddComponent<engine::BoxCollider2D>(engine::Vector2{1.8f, 1.8f});
            auto& picture = variant.CreateChild("Picture");
            record.renderItem = &picture.AddComponent<engine::SpriteRenderer>();
            record.background = &picture.CreateChild("Highlight").AddComponent<engine::SpriteRenderer>();
            // The index serves as the zone: 0 is Zone1, 1 is Zone2 and 2 is Zone3.
            record.handleItemZone = static_cast<HandleItemZone>(v);
            tool->zoneVariants.push_back(record);
        }
        pressed = tool->OnToolPressed().Subscribe([this](IBathTool&, HandleItemZone z) { presses.push_back(z); });
        released = tool->OnToolReleased().Subscribe([this] { ++releases; });
        host.RunFrames(1);
        tool->SetupVisual(BathHandleItemType::Wash);
    }
};

}  // namespace

// A press counts in the frame the pointer goes down, outside the interface canvas, while not blocked; it
// takes the variant under it, or keeps the last one.
TEST_F(HandleItemFixture, PressRules) {
    // The centre of the lowest variant, v = 2.
    input.PressWorld({5.0f, -2.0f, 0.0f});
    EXPECT_EQ(presses, (std::vector<HandleItemZone>{HandleItemZone::Zone3}));
    host.RunFrames(3);
    EXPECT_EQ(presses.size(), 1u) << "a held pointer is not a new press";
    input.Release();

    input.TapWorld({-5.0f, 3.0f, 0.0f});
    EXPECT_EQ(presses.size(), 1u) << "over the interface";

    // Far from both the variants and the button: the press is reported all the same, with the zone
    // remembered from the first one.
    input.TapWorld({-2.0f, -3.0f, 0.0f});
    ASSERT_EQ(presses.size(), 2u) << "anywhere else in the scene";
    EXPECT_EQ(presses.back(), HandleItemZone::Zone3) << "outside the variants the last one stays";
    // The type is the same as before, and the remembered zone is still reset.
    tool->SetupVisual(BathHandleItemType::Wash);
    input.TapWorld({-2.0f, -3.0f, 0.0f});
    EXPECT_EQ(presses.back(), HandleItemZone::Zone2) << "Zone2 after a re-skin";

    tool->StartMoving();
    // This point lies on the first variant, so the press would be the fourth if the tool weren't
    // blocked.
    input.TapWorld({5.0f, 2.0f, 0.0f});
    EXPECT_EQ(presses.size(), 3u) << "blocked while moving";
}

TEST_F(HandleItemFixture, ReturnHomeTakesLongerFromFurtherAway) {
    struct Case {
        float distance;
        float seconds;
    };
    // The expected times grow in a straight line from 0.25 s at home to 0.6 s at 5 units and then
    // stay there: 2.5 units is half of the way, so 0.25 + 0.35 / 2 = 0.425, and 9 units takes no
    // longer than 5.
    for (Case c : {Case{0.0f, 0.25f}, Case{2.5f, 0.425f}, Case{5.0f, 0.6f}, Case{9.0f, 0.6f}}) {
        SCOPED_TRACE(c.distance);
        // Sets the block, which has to hold until the tool is back, even when it has no distance
        // to cover.
        tool->StartMoving();
        tool->GetTransform().SetPosition({5.0f - c.distance, 0.0f, 0.0f});
        EXPECT_NEAR(tool->CalculatedReturnTime(), c.seconds, 1e-4f);
        tool->ReturnToStartPosition();
        // Hidden on its way, as a phase may do: it still arrives and unblocks.
        tool->SetShown(false);
        // Looks 0.05 s before the arrival and 0.05 s after it, so the block has to end with the
        // movement: for 0.25 s the checks fall at 0.2 and 0.3.
        host.RunFor(c.seconds - 0.05);
        EXPECT_TRUE(tool->Block());
        host.RunFor(0.1);
        EXPECT_FALSE(tool->Block());
        EXPECT_NEAR(tool->GetTransform().Position().x, 5.0f, 1e-4f);
        tool->SetShown(true);
    }
    // One release for each of the four returns, the one from distance 0 included.
    EXPECT_EQ(releases, 4);
}

// Changes the skin to the shower and back, since what the shower hides has to return with the next
// skin. After the return only the middle variant is highlighted, the same one PressRules finds
// selected after a re-skin.
TEST_F(HandleItemFixture, TheShowerTrayShowsOnlyItsMiddleVariant) {
    tool->SetupVisual(BathHandleItemType::Shower);
    auto shown = [&](int v) { return tool->zoneVariants[static_cast<size_t>(v)].renderItem->GetGameObject().ActiveSelf(); };
    auto lit = [&](int v) { return tool->zoneVariants[static_cast<size_t>(v)].background->GetGameObject().ActiveSelf(); };
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_FALSE(lit(1)) << "no highlight for the shower";
    tool->SetupVisual(BathHandleItemType::Wash);
    EXPECT_TRUE(shown(0) && shown(1) && shown(2));
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(0) || lit(2));
}

// The pulse comes after its first delay, repeats, and stops for good at the pick-up.
TEST_F(HandleItemFixture, ThePulseStopsAtThePickUp) {
    tool->punchAnimationConfig = PunchAnimationConfig{{0.3f, 0.3f}, 0.5f, 0.6f, 1.0f, 1.0f, 4};
    tool->DoPunch();
    auto scale = [&] { return tool->GetTransform().LocalScale().x; };
    host.RunFor(0.5);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "still within the first delay";
    bool pulsed = false;
    // Steps frame by frame and stops at the first visible growth, so the pick-up comes while a
    // pulse is under way and not in the rest between two. The limit of 60 frames keeps a missing
    // pulse from looping on.
    for (int i = 0; i < 60 && !pulsed; ++i) {
        host.RunFrames(1);
        pulsed = scale() > 1.01f;
    }
    EXPECT_TRUE(pulsed);
    input.PressWorld({5.0f, 0.0f, 0.0f});
    tool->StartMoving();
    // No frame runs after StartMoving, so the call itself has to put the scale back; otherwise the
    // tool would be dragged at a swollen size.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    host.RunFor(4.0);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}
