#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "CartoonFakes.h"
#include "Cartoons/InteractiveClipNames.h"
#include "Cartoons/Interactives/Interactive.h"
#include "Cartoons/Interactives/InteractiveFactory.h"
#include "Cartoons/Interactives/InteractiveTemplates.h"
#include "Services/CartoonPlaying/ICartoonStateRequest.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "app/Fakes/FakeAudio.h"
#include "app/VideoPlaying/FakeVideo.h"
#include "engine/cloud/AnalyticsClient.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/testing/TestHost.h"

using namespace cartoon_testing;
using namespace app;

namespace {

struct NoStateChange final : ICartoonStateRequest {
    void RequestCartoonState() override {}
};

// One question object made by the factory in a cartoon scene of its own, over fake players, recording its
// analytics and voice lines.
class QuestionMoment : public ::testing::Test {
protected:
    QuestionMoment() {
        audio.Bind(c);
        c.BindSingle<SimultaneousActionsDisabler>();
        c.BindSingle<MediaPlayerPool>();
        c.BindSingle<VideoPresenter>();
        c.BindSingle<ClipReferencesContainer>();
        c.BindInstance(std::make_shared<ClipServicesSettings>(ClipServicesSettings{"/clips", "", ""}));
        c.BindSingle<VideoPlayer>();
        c.BindInstance<ICartoonStateRequest>(requests);
        c.BindSingle<CartoonSelector>();
        c.BindInstance(client);
        c.BindSingle<AnalyticsService>();
        c.BindInstance(data);
        c.BindInstance<ICartoonClips>(clips);
        c.BindInstance(anchor);
        c.BindSingle<InteractiveFactory>();
        c.Resolve<MediaPlayerPool>().Init(players.Template());
        c.Resolve<VideoPresenter>().SetPresenters(&stack.first, &stack.second);
        InteractiveTemplates::Register(host.GetRuntime().Service<engine::TemplateCatalog>());
        auto& scene = engine::SceneManager::Current().CreateScene("Cartoon");
        anchor.SetAnchor(scene.CreateObject("Anchor").GetTransform());
        audio.Service();
        c.Resolve<CartoonSelector>().Select(CartoonNames::FriboPart1);
        for (auto clip : InteractiveClipNames::Of(InteractiveNames::WhoEatsRaspberries)) clips.present.insert(clip);
    }
    // The question object goes before the services its clips use.
    ~QuestionMoment() override {
        c.Resolve<InteractiveFactory>().DestroyLastCreated();
        host.RunFrames(1);
    }

    engine::TestHost host;
    engine::DiContainer c;
    app::testing::FakeAudio audio;
    Log log;
    FakeClips clips{log};
    testing_support::FakePlayerFactory players{host.GetRuntime()};
    testing_support::SurfaceStack stack;
    engine::RecordingEventSink sink;
    engine::AnalyticsClient client{sink};
    NoStateChange requests;
    InteractiveAnchorContainer anchor;
    InteractiveDataContainer data = InteractiveDataContainer::LoadBuilt();
    engine::CancellationTokenSource cancellation;

    Interactive& Make() {
        auto create = c.Resolve<InteractiveFactory>().Create(InteractiveNames::WhoEatsRaspberries);
        EXPECT_TRUE(host.RunUntil([&] { return create.IsCompleted(); }, 5.0));
        Interactive* q = create.GetResult().Get();
        q->Show();
        q->Preload().Forget();
        return *q;
    }
    static AnswerButton& Button(Interactive& q, Answers answer) {
        for (auto* b : q.buttons)
            if (b->answer == answer) return *b;
        throw std::logic_error("no such answer");
    }
    void Tap(AnswerButton& b) {
        engine::PointerEventData d;
        d.position = {960, 700};
        b.OnPointerDown(d);
        b.OnPointerUp(d);
        host.RunFrames(4);
    }
    // Waits until the question is up again and takes taps.
    bool WaitForTaps(Interactive& q) {
        return host.RunUntil(
            [&] {
                if (!q.GetGameObject().ActiveSelf() || q.IsShowingAnswer()) return false;
                for (auto* b : q.buttons)
                    if (b->TempBlock()) return false;
                return true;
            },
            20.0);
    }
    std::vector<std::string> Answered() const {
        std::vector<std::string> lines;
        for (const auto& r : sink.records) {
            std::map<std::string, std::string> p;
            for (const auto& parameter : r.parameters) {
                if (const auto* s = std::get_if<std::string>(&parameter.value)) p[parameter.name] = *s;
                if (const auto* i = std::get_if<int64_t>(&parameter.value)) p[parameter.name] = std::to_string(*i);
            }
            if (p["cartoon_name"] == "FriboPart1")
                lines.push_back(p["object_name"] + " " + p["attempt_number"] + " " + p["is_correct"]);
        }
        return lines;
    }
    int Prompts() const {
        int n = 0;
        for (auto& [name, source] : audio.played) n += name == AudioName::InteractivesRaspberryInteractive;
        return n;
    }
};

}  // namespace

// The answers reported for a sequence of taps (each as soon as the question takes one): "attempt_number"
// counts the wrong answers so far, the current one included when it is wrong. The voice asks 3.5 s after
// the question is shown unless an answer's clip is on, and at once after each wrong answer; its asking 3.5 s
// later is cut short here by the next answer's clip.
TEST_F(QuestionMoment, AttemptNumbersFollowTheWrongAnswers) {
    struct Case {
        std::vector<Answers> taps;
        std::vector<std::string> reported;
        int prompts;
    };
    const Case cases[] = {
        {{Answers::Squirrel}, {"Squirrel 0 True"}, 0},
        {{Answers::Wolf, Answers::Squirrel}, {"Wolf 1 False", "Squirrel 1 True"}, 2},
        {{Answers::Wolf, Answers::Frog, Answers::Squirrel}, {"Wolf 1 False", "Frog 2 False", "Squirrel 2 True"}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reported.back());
        sink.records.clear();
        audio.played.clear();
        Interactive& q = Make();
        auto play = q.Play(cancellation.Token());
        for (Answers a : k.taps) {
            ASSERT_TRUE(WaitForTaps(q));
            Tap(Button(q, a));
        }
        ASSERT_TRUE(host.RunUntil([&] { return play.IsCompleted(); }, 20.0));
        play.GetResult();
        EXPECT_EQ(Answered(), k.reported);
        EXPECT_EQ(Prompts(), k.prompts);
        for (size_t i = 0; i + 1 < k.taps.size(); ++i) EXPECT_TRUE(Button(q, k.taps[i]).Block()) << "stays chosen";
        c.Resolve<InteractiveFactory>().DestroyLastCreated();
        c.Resolve<InteractiveFactory>().DestroyLastCreated();
        host.RunFrames(2);
    }
}

// The voice asks 3.5 s after the question is shown; a second answer tapped while the first is handled is
// ignored and its button stays free.
TEST_F(QuestionMoment, TheVoiceAsksAfterADelayAndASecondTapIsIgnored) {
    Interactive& q = Make();
    auto play = q.Play(cancellation.Token());
    host.RunFor(3.4);
    EXPECT_EQ(Prompts(), 0);
    host.RunFor(0.2);
    EXPECT_EQ(Prompts(), 1);
    Tap(Button(q, Answers::Wolf));
    Tap(Button(q, Answers::Frog));
    EXPECT_FALSE(Button(q, Answers::Frog).Block());
    ASSERT_TRUE(host.RunUntil([&] { return sink.records.size() == 1; }, 10.0));
    EXPECT_EQ(Answered(), (std::vector<std::string>{"Wolf 1 False"}));
    cancellation.Cancel();
    host.RunFrames(2);
    EXPECT_TRUE(play.IsCompleted());
}

// A question the data asset has no entry for is logged and counts as answered, so the cartoon goes on.
TEST_F(QuestionMoment, AQuestionWithoutDataIsSkipped) {
    data.interactives.clear();
    Interactive& q = Make();
    auto play = q.Play(cancellation.Token());
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "The question WhoEatsRaspberries has no data"));
    EXPECT_TRUE(sink.records.empty());
}
