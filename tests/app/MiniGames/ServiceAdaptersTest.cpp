#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <variant>

#include "MiniGames/Adapters/AudioServiceSoundPlayer.h"
#include "MiniGames/Adapters/HelpHandServiceHand.h"
#include "MiniGames/Adapters/MiniGameReports.h"
#include "app/Fakes/FakeAudio.h"
#include "app/HelpHand/HelpHandFixture.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OperationCanceled.h"

using namespace app;
using namespace app::testing;

namespace {

std::string Text(const engine::EventParameter& p) { return std::get<std::string>(p.value); }

}  // namespace

// The three game states go out as the analytics event with the game's name, and a win as the social
// network's level event; a state the event does not know is refused rather than sent.
TEST(MiniGameReports, SendsTheGameEventsThroughTheAppClients) {
    engine::TestHost host;
    engine::RecordingEventSink sink;
    engine::AnalyticsClient analyticsClient(sink);
    engine::SocialClient socialClient(sink);
    socialClient.Init();
    AnalyticsService analytics(analyticsClient);
    FacebookEventSender facebook(socialClient);
    MiniGameReports reports(analytics, facebook);

    for (const char* state : {"open", "done", "close"}) reports.SendGameAction(MiniGameNames::WhatGrowsWhere, state);
    reports.LogAchievedLevel(MiniGameNames::WhoLivesWhere);
    EXPECT_THROW(reports.SendGameAction(MiniGameNames::Frog, "won"), std::invalid_argument);

    ASSERT_EQ(sink.records.size(), 4u);
    const char* states[] = {"open", "done", "close"};
    for (int i = 0; i < 3; ++i) {
        const auto& r = sink.records[i];
        EXPECT_EQ(r.name, "interactive_game_action");
        ASSERT_EQ(r.parameters.size(), 2u);
        EXPECT_EQ(r.parameters[0].name, "name");
        EXPECT_EQ(Text(r.parameters[0]), "WhatGrowsWhere");
        EXPECT_EQ(r.parameters[1].name, "state");
        EXPECT_EQ(Text(r.parameters[1]), states[i]);
    }
    const auto& level = sink.records[3];
    EXPECT_EQ(level.client, "social");
    EXPECT_EQ(level.name, "fb_mobile_level_achieved");
    ASSERT_EQ(level.parameters.size(), 1u);
    EXPECT_EQ(level.parameters[0].name, "level");
    EXPECT_EQ(Text(level.parameters[0]), "WhoLivesWhere");
}

// A game's sound name reaches the audio service as that sound on the game's channel; a name the app has no
// sound for fails at once.
TEST(AudioServiceSoundPlayer, PlaysTheNamedSoundOnTheChannel) {
    engine::TestHost host;
    engine::DiContainer c;
    FakeAudio audio;
    audio.Bind(c);
    AudioServiceSoundPlayer player(audio.Service());

    player.Play("wrong_answer", SoundSource::MiniGame, 1.0f);
    player.Play("OnboardingTransition", SoundSource::Default, 0.3f);
    EXPECT_THROW(player.Play("WrongAnswer", SoundSource::MiniGame), std::invalid_argument);
    host.RunFrames(2);

    std::vector<std::pair<AudioName, SoundSource>> expected{{AudioName::wrong_answer, SoundSource::MiniGame},
                                                            {AudioName::OnboardingTransition, SoundSource::Default}};
    EXPECT_EQ(audio.played, expected);
}

using HelpHandServiceHandTest = HelpHandFixture;

// A hint written as plain steps is played by a pooled hand: it starts at the sequence's start, reaches the
// target and is freed when done; a demonstration whose target is gone stops before it.
TEST_F(HelpHandServiceHandTest, PlaysTheStepsOnAPooledHand) {
    HelpHandServiceHand hand(service);
    auto& target = Object("Target", {3.0f, 1.0f, 0.0f});

    HelpHandSequence hint({-2.0f, -1.0f, 0.0f});
    hint.Show(0.01f).MoveTo(target.GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    auto play = hand.PlaySequence(std::move(hint), {});
    ASSERT_EQ(service.Pool().size(), 1u);
    HelpHand& used = *service.Pool().front();
    EXPECT_TRUE(used.Active());
    EXPECT_NEAR(used.GetTransform().Position().x, -2.0f, 1e-4);
    host.RunFor(0.6);
    EXPECT_NEAR(used.GetTransform().Position().x, 3.0f, 1e-3);
    ASSERT_TRUE(host.RunUntil([&] { return play.IsCompleted(); }, 5.0));
    EXPECT_FALSE(used.Active());

    auto& gone = Object("Gone", {1.0f, 1.0f, 0.0f});
    HelpHandSequence late({0.0f, 0.0f, 0.0f});
    late.Show(0.01f).MoveTo(gone.GetGameObject(), 0.5f).Click().Wait(3.0f).Hide();
    gone.GetGameObject().Destroy();
    host.RunFrames(1);
    double start = Now();
    auto stopped = hand.PlaySequence(std::move(late), {});
    ASSERT_TRUE(host.RunUntil([&] { return stopped.IsCompleted(); }, 5.0));
    EXPECT_LT(Now() - start, 1.0) << "the steps after the missing target were dropped";
    EXPECT_EQ(service.Pool().size(), 1u) << "the freed hand was reused";
}

// A fired token ends the demonstration at once and frees the hand.
TEST_F(HelpHandServiceHandTest, CancelFreesTheHand) {
    HelpHandServiceHand hand(service);
    auto& target = Object("Target", {3.0f, 1.0f, 0.0f});
    engine::CancellationTokenSource source;
    HelpHandSequence demo({0.0f, 0.0f, 0.0f});
    bool done = false;
    demo.Show(0.5f).AttachTo(target.GetGameObject(), [&] { return done; }, {0.0f, 0.0f, -2.0f});
    auto play = hand.PlaySequence(std::move(demo), source.Token());
    host.RunFor(1.0);
    EXPECT_TRUE(service.Pool().front()->Active());
    source.Cancel();
    host.RunFrames(2);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), engine::OperationCanceled);
    EXPECT_FALSE(service.Pool().front()->Active());
}

// A demonstration draws on the layer its sequence names, or on the hints' own layer when it names none; a
// pooled hand takes each sequence's layer afresh, so one game's layer never sticks to the next hint.
TEST_F(HelpHandServiceHandTest, DrawsTheHandOnTheSequencesLayer) {
    HelpHandServiceHand hand(service);
    auto& target = Object("Target", {3.0f, 1.0f, 0.0f});
    struct Case {
        const char* layer;
        std::string_view drawnOn;
    };
    for (Case c : {Case{"MiniGame", "MiniGame"}, Case{"", "HelpHand"}, Case{"UI", "UI"}}) {
        SCOPED_TRACE(c.layer);
        HelpHandSequence hint({0.0f, 0.0f, 0.0f});
        hint.OnLayer(c.layer).Show(0.01f).MoveTo(target.GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
        auto play = hand.PlaySequence(std::move(hint), {});
        ASSERT_EQ(service.Pool().size(), 1u);
        engine::GameObject& shown = service.Pool().front()->GetGameObject();
        host.RunFor(0.3);
        EXPECT_EQ(engine::SortingLayers::NameOf(shown.Layer()), c.drawnOn);
        auto renderers = shown.GetComponentsInChildren<engine::SpriteRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (auto* renderer : renderers) {
            EXPECT_EQ(renderer->SortingLayerName(), c.drawnOn);
            EXPECT_EQ(engine::SortingLayers::NameOf(renderer->GetGameObject().Layer()), c.drawnOn);
        }
        ASSERT_TRUE(host.RunUntil([&] { return play.IsCompleted(); }, 5.0));
    }
}
