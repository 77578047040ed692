/*
 * Shows a hand gesture on the object when a whole cooldown passes without input. Start launches
 * the loop after a first delay, Update only notes input in a flag, and the loop reads that flag at
 * the end of each cooldown. Both waits and the gesture share one token, which OnDestroy cancels.
 */
#include "MiniGames/RaspberryTreasure/HelpHandRunner.h"

#include <exception>

#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void HelpHandRunner::Start() {
    cancellationTokenSource_ = std::make_unique<engine::CancellationTokenSource>();
    StartLoop(cancellationTokenSource_->Token()).Forget();
}

void HelpHandRunner::Update() {
    auto& input = engine::Input::Current();
    if (input.AnyKeyDown() || input.PointerDown() || input.TouchCount() > 0) userInputDetected_ = true;
}

void HelpHandRunner::OnDestroy() {
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
}

engine::Task<> HelpHandRunner::StartLoop(engine::CancellationToken token) {
    try {
        // The first delay ends with the scene too: nothing of this component may run after it.
        co_await engine::Delay(StartDelay, token);
    } catch (const engine::OperationCanceled&) {
        co_return;
    }
    CheckUserInputLoop(token).Forget();
}

engine::Task<> HelpHandRunner::CheckUserInputLoop(engine::CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            // Input does not restart the wait, it only spoils the current one. With a cooldown of
            // 5 s, a touch at 2 s means no hint at 5 s and the next chance at 10 s.
            userInputDetected_ = false;
            co_await engine::Delay(cooldown, token);
            if (!userInputDetected_) co_await ShowHelpHand(token);
        }
    } catch (const engine::OperationCanceled&) {
        co_return;
    } catch (const std::exception& e) {
        // Any other error ends the loop, and no more hints come.
        engine::Log::Error("HelpHandRunner stopped: {}", e.what());
    }
}

engine::Task<> HelpHandRunner::ShowHelpHand(engine::CancellationToken token) {
    // During a boost or a block the hint is dropped uncounted, and another full cooldown follows.
    if (runner_->IsBoost() || runner_->Blocked()) co_return;
    ++hintsShown_;
    HelpHandSequence sequence(handAnchor ? handAnchor->GetTransform().Position() : GetTransform().Position());
    sequence.Show(0.01f).MoveTo(GetGameObject(), 0.5f).Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

}  // namespace app
