/*
 * Plays a hint whenever a whole cooldown passes without input. Start launches the loop, which
 * clears the input flag, waits out the cooldown and, if Update has not set the flag meanwhile,
 * awaits ShowHelpHand before starting over. PlayTapHint writes and plays one tap demonstration.
 * OnDestroy cancels the token that the loop and its hints share.
 */
#include "Services/HelpHand/IdleHintDriver.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app {

void IdleHintDriver::Start() {
    cancellationTokenSource_ = std::make_unique<engine::CancellationTokenSource>();
    // Nobody awaits the loop, so it has to catch and log its own errors.
    CheckUserInputLoop(cancellationTokenSource_->Token()).Forget();
}

void IdleHintDriver::Update() {
    auto& input = engine::Input::Current();
    if (input.AnyKeyDown() || input.PointerDown() || input.TouchCount() > 0) userInputDetected_ = true;
}

void IdleHintDriver::OnDestroy() {
    // The source is null when Start never ran.
    if (cancellationTokenSource_) cancellationTokenSource_->Cancel();
    cancellationTokenSource_.reset();
}

engine::Vector3 IdleHintDriver::HandStart() const {
    return (handAnchor ? handAnchor->GetTransform() : GetTransform()).Position();
}

// The hint is taken by value so that the coroutine owns its copy across the wait below.
engine::Task<> IdleHintDriver::PlayTapHint(TapHint hint, engine::CancellationToken token) {
    if (!hint.target || !helpHandService_) co_return;
    const engine::Vector3 start = HandStart();
    HelpHandSequence sequence({start.x + hint.offset.x, start.y + hint.offset.y, start.z + hint.offset.z});
    if (!hint.layer.empty()) sequence.OnLayer(hint.layer);
    // The order is optional, so an explicit 0 is still passed on, unlike one that was not set.
    if (hint.sortingOrder) sequence.InSortingOrder(*hint.sortingOrder);
    sequence.Show(0.01f);
    if (hint.followTarget) {
        sequence.MoveTo(*hint.target, hint.moveDuration);
    } else {
        // Reads the target's position once, now; the other branch passes the target itself.
        sequence.Move(hint.target->GetTransform().Position(), hint.moveDuration);
    }
    sequence.Click().Wait(0.5f).Hide();
    co_await helpHandService_->PlaySequence(std::move(sequence), token);
}

engine::Task<> IdleHintDriver::CheckUserInputLoop(engine::CancellationToken token) {
    running_ = true;
    try {
        while (!token.IsCancellationRequested()) {
            userInputDetected_ = false;
            co_await engine::Delay(cooldown, token);
            // The flag is read only when the wait ends. With a cooldown of 5, input at 3 is
            // noticed at 5 and a new wait runs to 10, so the hint comes 7 after the input. Input
            // during a hint is cleared at the top of the loop and delays nothing.
            if (userInputDetected_) continue;
            try {
                co_await ShowHelpHand(token);
            } catch (const engine::OperationCanceled&) {
                // A hint cut short from elsewhere (its hand gone) only ends that hint.
                if (token.IsCancellationRequested()) throw;
            }
        }
    } catch (const engine::OperationCanceled&) {
        // The scene is going: nothing of this component may be touched any more.
        co_return;
    } catch (const std::exception& e) {
        // An error from a hint lands here, outside the loop, so no further hints play after it.
        engine::Log::Error("{} stopped: {}", TypeName(), e.what());
    }
    running_ = false;
}

}  // namespace app
