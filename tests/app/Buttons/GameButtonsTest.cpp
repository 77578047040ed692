/*
 * Checks two concrete game buttons against the services they talk to: one selects a cartoon and
 * may ask for it to be played, the other changes its opacity on a tap and disappears when the
 * mini-game finishes. The fixture binds real selector and view services next to small fakes for
 * the cartoon request and the mini-game life cycle. Tests add a button, tap it through the shared
 * helper, then read the selector, the request counter or the button's image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/CartoonPlaying/CartoonSelector.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Buttons/CloseMiniGameButton.h"
#include "UI/Buttons/SelectCartoonButton.h"
#include "UI/Views/ViewService.h"
#include "UI/Views/ViewsAnchor.h"
#include "app/Fakes/FakeAudio.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

using namespace app;

namespace {

struct CartoonRequests final : ICartoonStateRequest {
    int requests = 0;
    void RequestCartoonState() override { ++requests; }
};

// Its tasks finish at once and raise nothing, so a test that needs an event raises it on the
// public field.
struct FakeLifeCycle final : IMiniGameLifeCycle {
    engine::Event<> started, finished, closed;
    MiniGameNames GameName() const override { return MiniGameNames::Frog; }
    engine::Event<>& OnStarted() override { return started; }
    engine::Event<>& OnFinished() override { return finished; }
    engine::Event<>& OnClosed() override { return closed; }
    engine::Task<> Start() override { co_return; }
    engine::Task<> Finish() override { co_return; }
    engine::Task<> Close() override { co_return; }
    engine::Task<> Pause() override { co_return; }
    engine::Task<> Resume() override { co_return; }
};

struct GameButtonsTest : ::testing::Test {
    engine::DiContainer container;
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
    app::testing::FakeAudio audio;
    CartoonRequests requests;
    FakeLifeCycle lifeCycle;

    GameButtonsTest() {
        audio.Bind(container);
        container.BindSingle<SimultaneousActionsDisabler>();
        // The fixture keeps the fakes as members, so the tests can read the counter and raise
        // events on the objects that were bound.
        container.BindInstance<ICartoonStateRequest>(requests);
        container.BindSingle<CartoonSelector>();
        container.BindInstance<IMiniGameLifeCycle>(lifeCycle);
        container.BindSingle<ViewsAnchor>();
        container.BindSingle<ViewService>();
        audio.Service();
    }
    template <typename B>
    B& Add(const std::string& name) {
        engine::SceneManager::ConstructionScope scope(&container);
        auto& o = scene.CreateObject(name);
        // The image goes on before the button, so it is already there when the button component is
        // constructed.
        o.AddComponent<engine::Image>();
        return o.AddComponent<B>();
    }
    void Tap(UIButton& b) {
        // Waits out the guard's hold from an earlier tap, so callers can tap repeatedly without
        // counting frames themselves.
        host.RunFrames(SimultaneousActionsDisabler::FrameDelay + 1);
        b.OnPointerDown({});
        b.OnPointerUp({});
        host.RunFrames(1);
    }
};

}  // namespace

TEST_F(GameButtonsTest, ACartoonButtonPlaysOnlyWhenAskedTo) {
    auto& selector = container.Resolve<CartoonSelector>();
    auto& selectOnly = Add<SelectCartoonButton>("SelectOnly");
    selectOnly.playAfterSelect = false;
    selectOnly.cartoon = CartoonNames::PomsyPart2;
    Tap(selectOnly);
    EXPECT_EQ(selector.SelectedCartoon(), CartoonNames::PomsyPart2);
    EXPECT_EQ(requests.requests, 0) << "only the selection changes";
    // Matches the logged text literally, so rewording that message breaks this test.
    EXPECT_TRUE(host.Logs().Contains("DoClickAction. playAfterSelect is False"));

    auto& play = Add<SelectCartoonButton>("Play");
    // Leaves playAfterSelect at its default, and the request counted below shows that the default
    // is to play.
    play.cartoon = CartoonNames::FriboFull;
    Tap(play);
    // FriboFull is also the selector's initial choice; this proves a change only because
    // PomsyPart2 was selected above.
    EXPECT_EQ(selector.SelectedCartoon(), CartoonNames::FriboFull);
    EXPECT_EQ(requests.requests, 1);
}

TEST_F(GameButtonsTest, ACloseMiniGameButtonGoesWhenTheGameIsWonAndRestsSemiTransparent) {
    auto& close = Add<CloseMiniGameButton>("Close");
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(close.GetGameObject().GetComponent<engine::Image>()->GetColor().a, close.transparentAlpha);
    // The first tap makes the button opaque and leaves it active; it is the finished event that
    // deactivates the object.
    Tap(close);
    EXPECT_FLOAT_EQ(close.GetGameObject().GetComponent<engine::Image>()->GetColor().a, 1.0f);
    lifeCycle.finished.Raise();
    EXPECT_FALSE(close.GetGameObject().ActiveSelf());
}
