/*
 * Drives the frog game from its opening line to the reward. Initialize subscribes to the pads and
 * to the way's IsFinished, then Start runs the base life cycle, the voice and the tutorial. Each
 * accepted tap goes through the jump, then MoveForward, then the camera check. A voice line
 * reports through two shared sources, one completed when playback starts and one when it ends, so
 * a caller can wait for either.
 */
#include "MiniGames/Frog/FrogMiniGameLifeCycle.h"

#include <exception>

#include "MiniGames/Frog/Frog.h"
#include "MiniGames/Frog/FrogCameraMover.h"
#include "MiniGames/Frog/FrogLearning.h"
#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "engine/core/Log.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::frog_game {
namespace {

// The voice belongs to the project's sound service and may outlast the scene: this runs apart from the life
// cycle and only completes shared sources, so the scene's side can stop waiting at any time.
engine::Task<> PlayVoice(AudioService& audio, AudioName voice, std::shared_ptr<engine::CompletionSource<>> started,
                         std::shared_ptr<engine::CompletionSource<>> ended) {
    try {
        SoundClipHandle clip = co_await audio.PlayLocalized(voice, SoundSource::MiniGame);
        started->TrySetResult();
        co_await clip.GetPlayAwaiter();
        ended->TrySetResult();
    } catch (const engine::OperationCanceled&) {
        // Both sources are settled on every failure path, as a waiter may be on either one; TrySet
        // leaves a source that has already completed as it was.
        started->TrySetCanceled();
        ended->TrySetCanceled();
    } catch (...) {
        started->TrySetException(std::current_exception());
        ended->TrySetException(std::current_exception());
    }
}

}  // namespace

FrogMiniGameLifeCycle::FrogMiniGameLifeCycle(AppStateMachine& appStateMachine, IGiveFivePresenter& giveFive,
                                             IMiniGameAnalytics& analyticsService,
                                             IMiniGameLoopActivity& miniGameLoopActivity, Transition& viewTransition,
                                             Frog& frog, LeafsWay& leafsWay, FrogCameraMover& frogCameraMover,
                                             FrogLearning& learning, AudioService& audioService)
    : DefaultMiniGameLifeCycle(appStateMachine, giveFive, analyticsService, miniGameLoopActivity, viewTransition),
      frog_(frog),
      leafsWay_(leafsWay),
      frogCameraMover_(frogCameraMover),
      learning_(learning),
      audioService_(audioService) {}

void FrogMiniGameLifeCycle::Initialize() {
    // Leaving before any subscription is made keeps taps from starting a jump while the game
    // closes.
    if (leafsWay_.Leaves().size() < 2) {
        engine::Log::Error("The frog game needs at least two lily pads, the scene has {}; it cannot start",
                           leafsWay_.Leaves().size());
        Close().Forget();
        return;
    }
    for (auto* leaf : leafsWay_.Leaves()) {
        subscriptions_.push_back(leaf->OnClick.Subscribe([this](Leaf& l) { CheckJumpToNextLeaf(l).Forget(); }));
    }
    subscriptions_.push_back(leafsWay_.IsFinished.Subscribe([this] { Finish().Forget(); }));
    Start().Forget();
}

void FrogMiniGameLifeCycle::Dispose() {
    // Dropped first, so no tap or finish event reaches this object while the base class is
    // disposed.
    subscriptions_.clear();
    DefaultMiniGameLifeCycle::Dispose();
}

engine::Task<std::shared_ptr<engine::CompletionSource<>>> FrogMiniGameLifeCycle::StartVoice(AudioName voice) {
    auto started = std::make_shared<engine::CompletionSource<>>();
    auto ended = std::make_shared<engine::CompletionSource<>>();
    PlayVoice(audioService_, voice, started, ended).Forget();
    // A line that fails to start throws here, which leaves the choice to the caller: Start logs it
    // and goes on, ActionBeforeShowGiveFive lets it through.
    co_await started->GetTask(SceneToken());
    co_return ended;
}

engine::Task<> FrogMiniGameLifeCycle::Start() {
    DefaultMiniGameLifeCycle::Start().Forget();
    std::shared_ptr<engine::CompletionSource<>> voiceEnded;
    try {
        voiceEnded = co_await StartVoice(AudioName::FrogMiniGame1);
    } catch (const engine::OperationCanceled&) {
        // Cancellation ends Start, instead of being logged as a voice failure and followed by the
        // tutorial.
        throw;
    } catch (const std::exception& e) {
        // The game goes on without its opening line.
        engine::Log::Error("Frog opening voice failed: {}", e.what());
    }
    co_await learning_.Play(false);
    // The source is null when the line failed to start; if the line ended during the tutorial,
    // this wait is already over.
    if (voiceEnded) co_await voiceEnded->GetTask(SceneToken());
}

engine::Task<> FrogMiniGameLifeCycle::CheckJumpToNextLeaf(Leaf& leaf) {
    // With pads A, B and C and the frog on A, only a tap on B gets past this line.
    if (&leaf != leafsWay_.NextLeaf()) co_return;
    // Set before the wait, because the next pad changes only with MoveForward and a second tap
    // during the jump would pass the check above.
    leaf.SetBlock(true);
    co_await frog_.JumpTo(leaf);
    leafsWay_.MoveForward();
    // Needs MoveForward first, so that it looks at the pad after the one just reached.
    CheckDisableCameraMover();
}

void FrogMiniGameLifeCycle::CheckDisableCameraMover() {
    Leaf* next = leafsWay_.NextLeaf();
    // With four pads, landing on the third makes the fourth the next one, and the camera is
    // disabled before that final jump.
    if (next && next == leafsWay_.Leaves().back()) frogCameraMover_.Disable();
}

engine::Task<> FrogMiniGameLifeCycle::ActionBeforeShowGiveFive() {
    auto ended = co_await StartVoice(AudioName::FrogMiniGame3);
    // StartVoice returns as soon as the line is playing, so its end needs this second wait.
    co_await ended->GetTask(SceneToken());
}

}  // namespace app::frog_game
