/*
 * Checks the senders and initializers for the social and attribution clients by reading a
 * recording sink. The sender tests call the senders directly. The initializer tests build scene
 * components with injected services, run a frame so that they start, and then look at the names
 * recorded for one client. Order matters throughout, as the name lists are compared in the order
 * in which the events were sent.
 */
#include <gtest/gtest.h>

#include "Services/Analytics/EventSender.h"
#include "Services/Analytics/FacebookEventSender.h"
#include "Services/Analytics/FacebookInitializer.h"
#include "Services/Analytics/TenjinEventSender.h"
#include "Services/Analytics/TenjinInitializer.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/cloud/RecordingEventSink.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/device/ScriptedReachabilityProbe.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace app {
namespace {

// Different clients can write to one sink, so this keeps the names of a single client, in sending
// order.
std::vector<std::string> Names(const engine::RecordingEventSink& sink, const std::string& client) {
    std::vector<std::string> out;
    for (auto& r : sink.records)
        if (r.client == client) out.push_back(r.name);
    return out;
}

TEST(FacebookEventSender, SendsTheTwoAppEventsWithTypedParameters) {
    engine::TestHost host;
    engine::RecordingEventSink sink;
    engine::SocialClient client(sink);
    client.Init();
    FacebookEventSender sender(client);

    sender.LogAchievedLevel("PickCarrots");
    sender.LogCompletedTutorial();

    auto names = Names(sink, "social");
    ASSERT_EQ(names.size(), 2u);
    // Read from the end, so records made earlier do not matter. The check above has found two
    // records, so size() - 2 cannot wrap around.
    const auto& level = sink.records[sink.records.size() - 2];
    EXPECT_EQ(level.name, "fb_mobile_level_achieved");
    // The level event carries no sum, just its one parameter.
    EXPECT_FALSE(level.valueToSum.has_value());
    ASSERT_EQ(level.parameters.size(), 1u);
    EXPECT_EQ(level.parameters[0].name, "level");
    EXPECT_EQ(std::get<std::string>(level.parameters[0].value), "PickCarrots");
    const auto& tutorial = sink.records.back();
    EXPECT_EQ(tutorial.name, "fb_mobile_tutorial_completion");
    EXPECT_EQ(tutorial.parameters[0].name, "success");
    // Success is sent as the integer 1, not as text or a bool; std::get would throw for another
    // type.
    EXPECT_EQ(std::get<int64_t>(tutorial.parameters[0].value), 1);
}

TEST(EventSender, LogsValueBeforeKeyThenSends) {
    engine::TestHost host;
    engine::RecordingEventSink sink;
    engine::SocialClient client(sink);
    client.Init();
    EventSender sender(client);

    sender.SendEvent("fb_mobile_level_achieved", {{"level", std::string("Frog")}});

    auto lines = host.Logs().Entries();
    std::vector<std::string> info;
    for (auto& l : lines)
        if (l.level == engine::LogLevel::Info) info.push_back(l.message);
    // One line for the event and two for its single parameter: 1 + 2 = 3. Lines of other levels
    // are filtered out above so that they do not shift the positions.
    ASSERT_EQ(info.size(), 3u);
    EXPECT_NE(info[0].find("\nfb_mobile_level_achieved"), std::string::npos);
    EXPECT_EQ(info[1], "Value: Frog");
    EXPECT_EQ(info[2], "Key: level");
    ASSERT_EQ(Names(sink, "social"), std::vector<std::string>{"fb_mobile_level_achieved"});
}

TEST(TenjinEventSender, SendsNothingBeforeInitialisationThenEachFixedEvent) {
    engine::TestHost host;
    engine::RecordingEventSink sink;
    TenjinEventSender sender(sink, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");

    sender.OnboardingOpened();
    // An event sent too early is dropped and not queued: the list below starts with "connect" and
    // holds "onboarding_opened" once, although it was called twice.
    EXPECT_TRUE(sink.records.empty());

    sender.InitializeTenjin();
    sender.OnboardingOpened();
    sender.OnboardingScreen1Completed();
    sender.OnboardingScreen2Completed();
    sender.OnboardingScreen3Completed();
    sender.OnboardingScreen4Completed();
    sender.OnboardingCompleted();

    // Initialisation adds "connect" in front of the six events sent after it, which makes seven
    // names.
    EXPECT_EQ(Names(sink, "attribution"),
              (std::vector<std::string>{"connect", "onboarding_opened", "onboarding_screen_1", "onboarding_screen_2",
                                        "onboarding_screen_3", "onboarding_screen_4", "onboarding_completed"}));
    for (auto& r : sink.records) EXPECT_TRUE(r.parameters.empty());
}

struct InitializerFixture : ::testing::Test {
    engine::TestHost host;
    engine::RecordingEventSink sink;
    // Both clients take the sink by reference, so the sink has to be declared before them.
    engine::SocialClient social{sink};
    TenjinEventSender tenjin{sink, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"};
    app::testing::FakeDevice device;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Technical");
    engine::DiContainer container;

    InitializerFixture() {
        container.BindInstance(social);
        container.BindInstance(tenjin);
        // The interface is spelled out because the type would otherwise be taken from the
        // argument, as FakeDevice.
        container.BindInstance<IDevice>(device);
    }
    // Builds the component as a scene would: injected before it wakes.
    template <typename T>
    void Build(const char* name) {
        // Held until the function returns, so that AddComponent runs while the container is in
        // scope.
        engine::SceneManager::ConstructionScope scope(&container);
        scene.CreateObject(name).AddComponent<T>();
    }
};

TEST_F(InitializerFixture, AttributionReconnectsOnEveryReturnFromTheBackground) {
    Build<TenjinInitializer>("Initializers");
    host.RunFrames(1);
    EXPECT_EQ(Names(sink, "attribution"), std::vector<std::string>{"connect"});

    // Raising true means going to the background and sends nothing; the false that follows is the
    // return, which brings the count from 1 to 2.
    device.PauseChanged.Raise(true);
    EXPECT_EQ(Names(sink, "attribution").size(), 1u);
    device.PauseChanged.Raise(false);
    EXPECT_EQ(Names(sink, "attribution"), (std::vector<std::string>{"connect", "connect"}));
}

TEST_F(InitializerFixture, SocialClientIsInitialisedOnceAndActivatedByEveryInitializer) {
    Build<FacebookInitializer>("First");
    host.RunFrames(1);
    EXPECT_TRUE(social.IsInitialized());
    // The client is already initialised when this second component starts, yet it still has to
    // send its own "activate_app".
    Build<FacebookInitializer>("Second");
    host.RunFrames(1);
    EXPECT_EQ(Names(sink, "social"), (std::vector<std::string>{"activate_app", "activate_app"}));
}

}  // namespace
}  // namespace app
