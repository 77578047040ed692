/*
 * Checks that the connection service turns a device's reachable flag into connected and
 * disconnected events. The service compares the flag with the last value it saw as frames run, so
 * tests change the flag and then run frames. Both events are written to one list, which shows
 * their order as well as their number.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Services/InternetConnection/InternetConnectionService.h"
#include "app/Fakes/FakePlatform.h"
#include "engine/testing/TestHost.h"

using namespace app;
using namespace app::testing;

namespace {

struct NetworkFixture : ::testing::Test {
    engine::TestHost host;
    FakeDevice device;
    InternetConnectionService service{device};
    std::vector<std::string> events;
    engine::Subscription up = service.OnConnected.Subscribe([this] { events.push_back("up"); });
    engine::Subscription down = service.OnDisconnected.Subscribe([this] { events.push_back("down"); });

    ~NetworkFixture() override { service.Dispose(); }
};

}  // namespace

TEST_F(NetworkFixture, StartRaisesNothingAndEachChangeRaisesOnce) {
    // Set before Initialize, so being offline is the starting point and not a change; no event is
    // due until the flag differs from it.
    device.reachable = false;
    service.Initialize();
    host.RunFrames(3);
    EXPECT_TRUE(events.empty());
    device.reachable = true;
    host.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
    host.RunFrames(3);
    device.reachable = false;
    host.RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"up", "down"}));
}

TEST_F(NetworkFixture, DropAndReturnWithinAFrameAreNotSeen) {
    service.Initialize();
    host.RunFrames(1);
    device.reachable = false;
    // The flag is back to its old value before the next frame looks at it, so there is no
    // difference to report.
    device.reachable = true;
    host.RunFrames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(NetworkFixture, AFailingHandlerDoesNotEndTheWatch) {
    auto failing = service.OnConnected.Subscribe([] { throw std::runtime_error("handler broke"); });
    // Starting offline makes the switch to reachable a real change, which is what calls the
    // failing handler.
    device.reachable = false;
    service.Initialize();
    device.reachable = true;
    host.RunFrames(1);
    EXPECT_TRUE(host.Logs().Contains(engine::LogLevel::Error, "handler broke"));
    device.reachable = false;
    host.RunFrames(1);
    // A later event in the other direction proves that the loop outlived the exception.
    EXPECT_EQ(events.back(), "down");
}

TEST_F(NetworkFixture, NothingIsRaisedAfterDispose) {
    service.Initialize();
    host.RunFrames(1);
    service.Dispose();
    device.reachable = false;
    host.RunFrames(3);
    EXPECT_TRUE(events.empty());
    // Ending the watch is silent: unlike a fault in a handler, disposal leaves nothing in the log.
    EXPECT_EQ(host.Logs().Count(engine::LogLevel::Warning), 0u);
}
