#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Frog/Frog.h"
#include "MiniGames/Frog/FrogCameraMover.h"
#include "MiniGames/Frog/FrogLearning.h"
#include "MiniGames/Frog/FrogMiniGameLifeCycle.h"
#include "MiniGames/Frog/HelpHandFrog.h"
#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "app/Fakes/FakeAudio.h"
#include "app/Fakes/RecordingHelpHand.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::frog_game;
using namespace app::testing;

namespace {

// A way of `pads` pads four units apart, the frog on the first (marked as tapped), a camera rig with its
// mover, the tutorial showing the second pad, and the game over them; sounds and hands are recorded. Nothing
// starts until Start is called.
struct FrogFixture : MiniGameFixture {
    engine::DiContainer container;
    FakeAudio audio;
    RecordingHelpHand hand;
    LeafsWay* way = nullptr;
    Frog* frog = nullptr;
    engine::GameObject* camera = nullptr;
    FrogCameraMover* mover = nullptr;
    FrogLearning* learning = nullptr;
    std::unique_ptr<FrogMiniGameLifeCycle> game;
    engine::Subscription sounds;
    static constexpr engine::Vector3 Offset{0.0f, 0.5f, -0.5f};

    explicit FrogFixture(int pads, bool tutorialPlayed = true) {
        audio.Bind(container);
        container.BindInstance<IHelpHand>(hand);
        container.BindInstance<ISaveLoadService>(saves);
        if (tutorialPlayed) saves.Save(MiniGameLearning::FlagKey(MiniGameNames::Frog), true);
        sounds = audio.Service().OnPlayRequested.Subscribe(
            [this](AudioName name, SoundSource) { journal.push_back("sound " + std::string(ToString(name))); });
        engine::SceneManager::ConstructionScope scope(&container);
        auto& root = scene.CreateObject("FrogGame");
        way = &root.AddComponent<LeafsWay>();
        for (int i = 0; i < pads; ++i) {
            auto& pad = root.CreateChild("Pad" + std::to_string(i));
            pad.GetTransform().SetPosition({4.0f * static_cast<float>(i), -2.0f, 0.0f});
            way->leaves.push_back(&pad.AddComponent<Leaf>());
        }
        if (pads > 0) way->leaves.front()->IsClicked = true;
        container.BindInstance(*way);
        auto& frogObject = scene.CreateObject("Frog");
        frog = &frogObject.AddComponent<Frog>();
        frog->offsetToLeaf = Offset;
        frog->jumpDuration = 0.5f;
        frogObject.GetTransform().SetPosition(engine::Vector3{0.0f, -2.0f, 0.0f} + Offset);
        container.BindInstance(*frog);
        camera = &scene.CreateObject("Camera");
        camera->GetTransform().SetPosition({7.0f, 0.0f, -10.0f});
        mover = &camera->AddComponent<FrogCameraMover>();
        learning = &scene.CreateObject("Learning").AddComponent<FrogLearning>();
        if (pads > 1) learning->leaf = way->leaves[1];
        game = std::make_unique<FrogMiniGameLifeCycle>(machine, giveFive, analytics, loop, transition, *frog, *way,
                                                       *mover, *learning, audio.Service());
    }
    ~FrogFixture() { game->Dispose(); }

    Leaf& Pad(int i) { return *way->leaves[static_cast<size_t>(i)]; }
    float FrogX() const { return frog->GetTransform().Position().x; }
    float CameraX() const { return camera->GetTransform().Position().x; }
    long Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
    // Initialises the game as the scene container does, and lets the first frame pass.
    void Start() {
        game->Initialize();
        host.RunFrames(1);
    }
};

}  // namespace

// Only the pad right after the frog's makes it jump: a pad further on is only marked as tapped, the frog's
// own pad does nothing, and two quick taps on the next pad make one jump, after which that pad is held.
TEST(FrogGame, OnlyTheNextPadJumpsAndOnlyOnce) {
    FrogFixture f(4);
    f.Start();
    f.Pad(2).Press();
    f.Pad(0).Press();
    f.host.RunFor(1.0);
    EXPECT_TRUE(f.Pad(2).IsClicked);
    EXPECT_FLOAT_EQ(f.FrogX(), 0.0f) << "no jump on a pad out of turn";
    EXPECT_EQ(f.Count("sound FrogJump"), 0);

    f.Pad(1).Press();
    f.host.RunFrames(2);
    f.Pad(1).Press();
    f.host.RunFor(1.0);
    EXPECT_EQ(f.Count("sound FrogJump"), 1);
    EXPECT_FLOAT_EQ(f.FrogX(), 4.0f);
    EXPECT_TRUE(f.Pad(1).Block());
    EXPECT_EQ(f.way->CurrentLeaf(), &f.Pad(1));

    f.Pad(1).Press();
    f.host.RunFor(1.0);
    EXPECT_EQ(f.Count("sound FrogJump"), 1) << "a pad jumped to stays held";
}

// The camera keeps its distance to the frog on every jump but the one onto the last pad (with two pads the
// single jump is followed); landing on the last pad wins: the closing voice, then the reward, then back.
TEST(FrogGame, CameraFollowsUntilTheLastJumpAndTheLandingWins) {
    for (int pads : {2, 3, 5}) {
        SCOPED_TRACE(pads);
        FrogFixture f(pads);
        f.Start();
        for (int k = 1; k < pads; ++k) {
            float before = f.CameraX();
            f.Pad(k).Press();
            f.host.RunFor(0.7);
            EXPECT_FLOAT_EQ(f.FrogX(), 4.0f * static_cast<float>(k));
            bool follows = k < std::max(2, pads - 1);
            EXPECT_FLOAT_EQ(f.CameraX(), follows ? 7.0f + 4.0f * static_cast<float>(k) : before) << "jump " << k;
        }
        ASSERT_TRUE(f.host.RunUntil([&] { return f.Count("enter MainMenu") == 1; }, 10.0));
        auto at = [&](const std::string& line) { return std::find(f.journal.begin(), f.journal.end(), line); };
        EXPECT_LT(at("sound FrogMiniGame1"), at("done Frog"));
        EXPECT_LT(at("done Frog"), at("sound FrogMiniGame3"));
        EXPECT_LT(at("sound FrogMiniGame3"), at("give five Frog"));
        EXPECT_LT(at("give five Frog"), at("enter MainMenu"));
        EXPECT_EQ(f.Count("done Frog"), 1);
    }
}

// A way of fewer than two pads cannot be won: the game says so in the log and leaves instead of starting.
TEST(FrogGame, AWayOfFewerThanTwoPadsRefusesToStart) {
    FrogFixture f(1);
    f.Start();
    f.host.RunFor(0.5);
    EXPECT_TRUE(f.host.Logs().Contains(engine::LogLevel::Error, "at least two lily pads"));
    EXPECT_EQ(f.Count("open Frog"), 0);
    EXPECT_EQ(f.Count("enter MainMenu"), 1);
}

// On the first run the pads are held under the tutorial, the hand taps the second pad and the tap is made for
// the child about 1.2 s in, so the frog jumps there; afterwards the pads take taps, the tutorial's pad aside,
// and the next run skips the tutorial.
TEST(FrogGame, TheTutorialJumpsOntoItsPadOnce) {
    FrogFixture f(4, false);
    f.Start();
    f.Pad(1).Press();
    f.host.RunFor(0.5);
    EXPECT_EQ(f.Count("sound FrogJump"), 0) << "held during the tutorial";
    ASSERT_EQ(f.hand.played.size(), 1u);
    engine::Vector3 start = f.hand.played[0].Start();
    EXPECT_FLOAT_EQ(start.x, 4.0f);
    EXPECT_FLOAT_EQ(start.z, -1.0f);
    f.host.RunFor(0.8);
    EXPECT_EQ(f.Count("sound FrogJump"), 1);
    ASSERT_TRUE(f.host.RunUntil([&] { return !f.Pad(2).Block(); }, 5.0));
    EXPECT_FLOAT_EQ(f.FrogX(), 4.0f);
    EXPECT_TRUE(f.Pad(1).Block());
    f.Pad(2).Press();
    f.host.RunFor(0.7);
    EXPECT_FLOAT_EQ(f.FrogX(), 8.0f);
    EXPECT_EQ(f.store.GetString(MiniGameLearning::FlagKey(MiniGameNames::Frog)).value_or(""), "true");
}

// The idle hint points at the first pad in way order not tapped yet, skipping one tapped out of turn, moves
// the hand to where it lies and writes its log line; with every pad tapped it shows nothing.
TEST(FrogGame, HintGoesToTheFirstPadNotTapped) {
    FrogFixture f(4);
    HelpHandFrog* hint = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&f.container);
        auto& object = f.scene.CreateObject("Hint");
        hint = &object.AddComponent<HelpHandFrog>();
        hint->handAnchor = &object;
    }
    f.host.RunFrames(1);
    f.Pad(1).IsClicked = true;
    EXPECT_EQ(hint->Target(), &f.Pad(2));
    f.host.RunFor(6.2);
    ASSERT_EQ(f.hand.played.size(), 1u);
    const auto& steps = f.hand.played[0].Steps();
    auto move = std::find_if(steps.begin(), steps.end(),
                             [](const HelpHandStep& s) { return s.kind == HelpHandStep::Kind::Move; });
    ASSERT_NE(move, steps.end());
    EXPECT_FLOAT_EQ(move->offset.x, 8.0f);
    EXPECT_FLOAT_EQ(move->duration, 0.7f);
    ASSERT_TRUE(f.host.RunUntil([&] { return f.host.Logs().Contains(engine::LogLevel::Error, "Hand Created"); }, 3.0));
    for (int i = 0; i < 4; ++i) f.Pad(i).IsClicked = true;
    EXPECT_EQ(hint->Target(), nullptr);
}
