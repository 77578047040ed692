#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Services/HelpHand/IdleHintDriver.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

namespace app::testing {
namespace {

// A game's driver reduced to counting the hints it is asked for.
class CountingHint final : public IdleHintDriver {
public:
    int hints = 0;

protected:
    engine::Task<> ShowHelpHand(engine::CancellationToken) override {
        ++hints;
        co_return;
    }
};

// What the child does for twenty seconds, while the driver with a cooldown of six seconds watches.
struct Case {
    std::string what;
    std::function<void(engine::TestHost&, engine::InputScript&)> play;
    int hints;
};

}  // namespace

// A hint comes after each whole cooldown without input; taps or key presses that keep coming, or a finger
// held on the screen, keep it away.
TEST(IdleHintDriver, HintsOnlyAfterAWholeCooldownWithoutInput) {
    auto forTwentySeconds = [](engine::TestHost& host, const std::function<void()>& every2s) {
        for (int i = 0; i < 10; ++i) {
            every2s();
            host.RunFor(2.0);
        }
    };
    const Case cases[] = {
        {"idle", [](engine::TestHost& host, engine::InputScript&) { host.RunFor(20.0); }, 3},
        {"taps every two seconds",
         [&](engine::TestHost& host, engine::InputScript& input) {
             forTwentySeconds(host, [&] { input.Tap({500.0f, 500.0f}); });
         },
         0},
        {"keys every two seconds",
         [&](engine::TestHost& host, engine::InputScript& input) {
             forTwentySeconds(host, [&] { input.Key(32); });
         },
         0},
        {"a finger held down",
         [](engine::TestHost& host, engine::InputScript& input) {
             input.Press({500.0f, 500.0f});
             host.RunFor(20.0);
         },
         0},
        {"one tap, then idle",
         [](engine::TestHost& host, engine::InputScript& input) {
             host.RunFor(5.0);
             input.Tap({500.0f, 500.0f});
             host.RunFor(15.0);
         },
         2},  // the window with the tap gives none, the two after it one each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TestHost host;
        engine::InputScript input(host);
        engine::Scene& scene = engine::SceneManager::Current().CreateScene("Game");
        auto& driver = scene.CreateObject("Hint").AddComponent<CountingHint>();
        host.RunFrames(1);
        EXPECT_TRUE(driver.IsRunning());
        c.play(host, input);
        EXPECT_EQ(driver.hints, c.hints);
    }
}

}  // namespace app::testing
