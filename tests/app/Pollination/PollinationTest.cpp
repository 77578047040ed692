#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/CameraMover.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersMiniGameLifeCycle.h"
#include "MiniGames/IHelpHand.h"
#include "engine/di/Types.h"
#include "MiniGames/PollinationOfFlowers/HelpHandPollination.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "app/Fakes/FakeAudio.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/scene/Transform.h"
#include "BuildPaths.h"

using namespace app;
using namespace app::testing;

namespace {

// A hand that shows nothing and is done at once.
struct SilentHand final : IHelpHand {
    using Interfaces = engine::Types<IHelpHand>;
    engine::Task<> PlaySequence(HelpHandSequence, engine::CancellationToken) override { co_return; }
};

// Two glades a screen apart, the first with two flowers and the second with one, the bee at the first with
// its animator from the built content, a camera and the game wired (its start left out, so no tutorial runs).
struct PollinationFixture : MiniGameFixture {
    engine::DiContainer container;
    FakeAudio audio;
    Glades glades;
    engine::GameObject* camera = nullptr;
    Bee* bee = nullptr;
    CameraMover* mover = nullptr;
    PollinationOfFlowersLearning* learning = nullptr;
    std::unique_ptr<PollinationOfFlowersMiniGameLifeCycle> game;
    std::vector<Glade*> completions;
    engine::Subscription completionsSub[2];
    std::vector<std::string> beeStates;
    engine::Subscription beeStatesSub;

    PollinationFixture() {
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        container.BindInterfacesAndSelf<SilentHand>();
        container.BindInstance(glades);
        audio.Service();
        engine::SceneManager::ConstructionScope scope(&container);
        for (int g = 0; g < 2; ++g) {
            auto& gladeObject = scene.CreateObject("Glade" + std::to_string(g));
            gladeObject.GetTransform().SetPosition({19.2f * static_cast<float>(g), 0.0f, 0.0f});
            auto& glade = gladeObject.AddComponent<Glade>();
            for (int i = 0; i < 2 - g; ++i) {
                auto& flowerObject = gladeObject.CreateChild("Flower" + std::to_string(i));
                flowerObject.GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), -2.0f, 0.0f});
                auto& flower = flowerObject.AddComponent<Flower>();
                flower.openedIcon = &flowerObject.CreateChild("Opened").AddComponent<engine::SpriteRenderer>();
                flower.closedIcon = &flowerObject.CreateChild("Closed").AddComponent<engine::SpriteRenderer>();
                flower.openedIcon->SetAlpha(0.0f);
                glade.flowers.push_back(&flower);
            }
            glades.push_back(&glade);
        }
        camera = &scene.CreateObject("Camera");
        mover = &scene.CreateObject("CameraMover").AddComponent<CameraMover>();
        mover->camera = camera;
        mover->duration = 1.0f;
        auto& beeObject = scene.CreateObject("Bee");
        beeObject.GetTransform().SetPosition({-6.0f, 2.0f, -0.5f});
        bee = &beeObject.AddComponent<Bee>();
        bee->startAnchor = &scene.CreateObject("Hive");
        auto& graphic = beeObject.CreateChild("BeeSprite");
        for (const char* piece : {"WingBack", "Body", "WingFront", "Pollen"}) graphic.CreateChild(piece);
        bee->animator = &graphic.AddComponent<engine::Animator>(engine::AnimatorController::LoadFile(
            std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims" / "bee.json"));
        beeStatesSub =
            bee->animator->OnStateEntered.Subscribe([this](const std::string& s) { beeStates.push_back(s); });
        container.BindInstance(*bee);
        learning = &scene.CreateObject("Learning").AddComponent<PollinationOfFlowersLearning>();
        game = std::make_unique<PollinationOfFlowersMiniGameLifeCycle>(machine, giveFive, glades, *mover, *bee,
                                                                         *learning, audio.Service(), loop,
                                                                         analytics, transition);
        game->Setup();
        for (int g = 0; g < 2; ++g) {
            completionsSub[g] = glades[static_cast<size_t>(g)]->OnGladeCompleted.Subscribe(
                [this](Glade& glade) { completions.push_back(&glade); });
        }
    }
    ~PollinationFixture() { game->Dispose(); }

    Flower& FlowerAt(int glade, int i) { return *glades[static_cast<size_t>(glade)]->flowers[static_cast<size_t>(i)]; }
    // What the button does on a click that passed its filter.
    static void Tap(Flower& f) { f.OnFlowerClicked.Raise(f); }
    long Played(AudioName name) const {
        return std::count_if(audio.played.begin(), audio.played.end(), [name](const auto& p) { return p.first == name; });
    }
    long BeeEntered(const char* state) const { return std::count(beeStates.begin(), beeStates.end(), state); }
};

}  // namespace

// Tapping a flower again and again while it opens pollinates it once: one run of the bee, one sparkle, and
// the glade completes once, so the bee and the camera move on once.
TEST(Pollination, AFlowerTappedDuringItsOpeningPollinatesOnce) {
    PollinationFixture f;
    Flower& first = f.FlowerAt(0, 0);
    Flower& second = f.FlowerAt(0, 1);
    PollinationFixture::Tap(first);
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.bee->IsPollinatingNow(); }, 10.0));
    EXPECT_FALSE(first.IsPollinated()) << "still opening";
    PollinationFixture::Tap(second);
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.bee->IsPollinatingNow(); }, 10.0));
    for (int i = 0; i < 4; ++i) {
        PollinationFixture::Tap(second);
        PollinationFixture::Tap(first);
        f.host.RunFor(0.3);
    }
    ASSERT_TRUE(f.host.RunUntil([&] { return second.IsPollinated(); }, 10.0));
    f.host.RunFor(3.0);

    EXPECT_EQ(f.Played(AudioName::Sparkle), 2);
    EXPECT_EQ(f.BeeEntered("Pollinate"), 2) << "one pollinate animation per flower";
    EXPECT_EQ(f.bee->animator->CurrentState(), "Idle");
    EXPECT_EQ(f.Played(AudioName::TapOnFlower), 2) << "taps on a taken flower are ignored";
    EXPECT_EQ(f.completions, std::vector<Glade*>{f.glades[0]});
    EXPECT_FLOAT_EQ(f.camera->GetTransform().Position().x, 19.2f);
    EXPECT_NEAR(f.bee->GetTransform().Position().x, f.glades[1]->StartBeePosition().x, 1e-3);
}

// The bee flies to a flower in its idle state, plays its pollinate animation once it is above the flower and
// goes back to idle when the flower has opened.
TEST(Pollination, TheBeePollinatesAboveTheFlowerUntilItHasOpened) {
    PollinationFixture f;
    Flower& flower = f.FlowerAt(0, 0);
    f.host.RunFrames(1);
    PollinationFixture::Tap(flower);
    f.host.RunFor(0.2);
    EXPECT_EQ(f.bee->animator->CurrentState(), "Idle") << "flying";
    EXPECT_EQ(f.BeeEntered("Pollinate"), 0);

    ASSERT_TRUE(f.host.RunUntil([&] { return f.bee->animator->IsInState("Pollinate"); }, 10.0));
    engine::Vector3 above = flower.GetTransform().Position() + f.bee->offsetAboveFlower;
    EXPECT_NEAR(f.bee->GetTransform().Position().x, above.x, 1e-3);
    EXPECT_NEAR(f.bee->GetTransform().Position().y, above.y, 1e-3);
    EXPECT_EQ(f.Played(AudioName::Sparkle), 1);

    ASSERT_TRUE(f.host.RunUntil([&] { return !f.bee->IsPollinatingNow(); }, 10.0));
    f.host.RunFor(1.0);
    EXPECT_EQ(f.bee->animator->CurrentState(), "Pollinate") << "still pollinating while the flower opens";
    ASSERT_TRUE(f.host.RunUntil([&] { return flower.IsPollinated(); }, 10.0));
    f.host.RunFrames(2);
    EXPECT_EQ(f.bee->animator->CurrentState(), "Idle");
    EXPECT_EQ(f.BeeEntered("Pollinate"), 1);
}

// A tap while the bee is busy plays the tap sound only; the flower stays closed and can be tapped again.
// A tap during the flight to the next glade stops that flight where it is.
TEST(Pollination, BusyBeeDropsTheTapAndAFlowerTapStopsAGladeFlight) {
    PollinationFixture f;
    Flower& first = f.FlowerAt(0, 0);
    Flower& second = f.FlowerAt(0, 1);
    PollinationFixture::Tap(first);
    f.host.RunFor(0.1);
    PollinationFixture::Tap(second);
    EXPECT_EQ(f.Played(AudioName::TapOnFlower), 2);
    EXPECT_FALSE(second.IsTaken());
    ASSERT_TRUE(f.host.RunUntil([&] { return first.IsPollinated(); }, 10.0));
    EXPECT_FALSE(second.IsPollinated());

    PollinationFixture::Tap(second);
    ASSERT_TRUE(f.host.RunUntil([&] { return f.bee->IsFlyingToGlade(); }, 10.0));
    f.host.RunFor(0.3);
    PollinationFixture::Tap(f.FlowerAt(1, 0));
    EXPECT_FALSE(f.bee->IsFlyingToGlade());
    ASSERT_TRUE(f.host.RunUntil([&] { return f.FlowerAt(1, 0).IsPollinated(); }, 10.0));
    engine::Vector3 p = f.bee->GetTransform().Position();
    engine::Vector3 flower = f.FlowerAt(1, 0).GetTransform().Position() + f.bee->offsetAboveFlower;
    EXPECT_NEAR(p.x, flower.x, 1e-3) << "no orphan flight drags the bee off the flower";
    EXPECT_NEAR(p.y, flower.y, 1e-3);
}

// The hint points at the first flower, over the glades in order, that is not pollinated yet.
TEST(Pollination, HintTargetsTheFirstFlowerNotPollinated) {
    PollinationFixture f;
    HelpHandPollination* made = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        made = &f.scene.CreateObject("Hint").AddComponent<HelpHandPollination>();
    }
    auto& hint = *made;
    EXPECT_EQ(hint.Target(), &f.FlowerAt(0, 0));
    f.FlowerAt(0, 0).SetPollinated(true);
    f.FlowerAt(0, 1).SetPollinated(true);
    EXPECT_EQ(hint.Target(), &f.FlowerAt(1, 0));
    f.FlowerAt(1, 0).SetPollinated(true);
    EXPECT_EQ(hint.Target(), nullptr);
}
