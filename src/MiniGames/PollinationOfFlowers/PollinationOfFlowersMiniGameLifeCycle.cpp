/*
 * Drives the game by events: Initialize subscribes to the glades and flowers and then starts play,
 * a tap sends the bee, and a completed glade moves bee and camera along glades_ or, at its end,
 * leads to Finish. The handlers are coroutines started from callbacks and not awaited, so several
 * can be under way at once. The state kept on the flower and the glade, and finishing_ here, is
 * what stops a step from running twice.
 */
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersMiniGameLifeCycle.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/CameraMover.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {
namespace {

// The voice belongs to the project's sound service and may outlast the scene; the source it completes is
// shared, so the scene's side can stop waiting without leaving the voice anything of the scene's to touch.
engine::Task<> PlayVoiceInto(AudioService& audio, AudioName voice,
                             std::shared_ptr<engine::CompletionSource<>> done) {
    // However the playback ends, its outcome is passed to the source, so Finish sees a failure or
    // a cancellation as if it had awaited the voice itself.
    try {
        co_await audio.PlayLocalizedAndWait(voice, SoundSource::MiniGame);
        done->TrySetResult();
    } catch (const engine::OperationCanceled&) {
        done->TrySetCanceled();
    } catch (...) {
        done->TrySetException(std::current_exception());
    }
}

}  // namespace

// The scene objects are kept as references and not owned, so they have to outlive the life cycle.
PollinationOfFlowersMiniGameLifeCycle::PollinationOfFlowersMiniGameLifeCycle(
    AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive, Glades& glades, CameraMover& cameraMover, Bee& bee,
    PollinationOfFlowersLearning& learning, AudioService& audioService, IMiniGameLoopActivity& miniGameLoopActivity,
    IMiniGameAnalytics& analyticsService, Transition& viewTransition)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      glades_(glades),
      cameraMover_(cameraMover),
      bee_(bee),
      learning_(learning),
      audioService_(audioService) {}

void PollinationOfFlowersMiniGameLifeCycle::Initialize() {
    // Subscribing comes first, so no tap or completion is missed once Start is running.
    Setup();
    Start().Forget();
}

void PollinationOfFlowersMiniGameLifeCycle::Dispose() {
    // The callbacks capture this, so they are dropped before the base class is taken down.
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

void PollinationOfFlowersMiniGameLifeCycle::Setup() {
    for (auto* glade : glades_) {
        subscriptions_.push_back(glade->OnGladeCompleted.Subscribe([this](Glade& g) { MoveToNextGlade(g).Forget(); }));
        for (auto* flower : glade->flowers) {
            subscriptions_.push_back(
                flower->OnFlowerClicked.Subscribe([this](Flower& f) { HandleClickOnFlower(f).Forget(); }));
        }
    }
}

engine::Task<> PollinationOfFlowersMiniGameLifeCycle::Start() {
    // The base start has to finish first; the voice and the tutorial then run side by side.
    co_await DefaultMiniGameLifeCycle::Start();
    audioService_.PlayLocalized(AudioName::Flowers1, SoundSource::MiniGame).Forget();
    learning_.PlayLearning().Forget();
}

engine::Task<> PollinationOfFlowersMiniGameLifeCycle::HandleClickOnFlower(Flower& flower) {
    // Once the bee has the flower, a second tap must not send it again.
    if (flower.IsPollinated() || flower.IsTaken()) co_return;
    audioService_.Play(AudioName::TapOnFlower, SoundSource::MiniGame).Forget();
    co_await bee_.PollinateFlower(flower);
}

engine::Task<> PollinationOfFlowersMiniGameLifeCycle::MoveToNextGlade(Glade& completedGlade) {
    auto it = std::find(glades_.begin(), glades_.end(), &completedGlade);
    size_t i = static_cast<size_t>(it - glades_.begin());
    // With three glades, completing index 1 gives 2, so play moves on to glade 2; completing index
    // 2 gives 3 and finishes. A glade not in the list has i equal to the size and finishes too.
    if (i + 1 >= glades_.size()) {
        co_await Finish();
        co_return;
    }
    Glade& next = *glades_[i + 1];
    // Not awaited, so the bee flies while the camera slides.
    bee_.MoveTo(next, 1.0f).Forget();
    co_await cameraMover_.MoveTo(next.GetTransform().Position());
}

engine::Task<> PollinationOfFlowersMiniGameLifeCycle::Finish() {
    if (finishing_) co_return;
    finishing_ = true;
    // From here on, taps during the closing voice no longer reach the game.
    subscriptions_.clear();
    try {
        auto done = std::make_shared<engine::CompletionSource<>>();
        PlayVoiceInto(audioService_, AudioName::Flowers2, done).Forget();
        co_await done->GetTask(SceneToken());
    } catch (const engine::OperationCanceled&) {
        // Cancellation is not a failed voice: rethrown, it skips the base Finish, while a standard
        // exception is logged below and falls through to it.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("PollinationOfFlowers closing voice failed: {}", e.what());
    }
    co_await DefaultMiniGameLifeCycle::Finish();
}

}  // namespace app
