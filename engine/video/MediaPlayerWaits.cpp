/*
 * Turns a player's events and state into awaitable tasks. Each public wait builds a Watch that
 * listens to the player, and hands it to WaitOn with a test for the awaited state. WaitOn suspends
 * until the test holds, the player fails or the player is gone, then returns or throws
 * accordingly.
 */
#include "engine/video/MediaPlayerWaits.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/video/MediaFailure.h"
#include "engine/video/MediaPlayer.h"

namespace engine {
namespace {

// What one wait has heard from its player; shared between the wait and its condition.
struct Watch {
    std::weak_ptr<const void> alive;
    MediaPlayer* player = nullptr;
    bool firstFrame = false;
    std::optional<MediaError> error;
    Subscription firstFrameSub;
    Subscription errorSub;

    explicit Watch(MediaPlayer& p) : alive(p.Lifetime()), player(&p) {
        // Kept here because a reopen clears HasFailed before the wait may have looked.
        errorSub = p.Error.Subscribe([this](const MediaError& e) { error = e; });
    }
    MediaPlayer* Live() const { return alive.expired() ? nullptr : player; }
    bool Failed() const {
        MediaPlayer* p = Live();
        return error || (p && p->HasFailed());
    }
    // Throws for every way the wait can end but the one it waited for.
    void ThrowIfFailed() const {
        // Failure is tested before destruction, so a player that failed and was then destroyed
        // still reports MediaFailure. The fallback text serves a player that had failed before
        // this Watch subscribed.
        if (Failed()) throw MediaFailure(error.value_or(MediaError{MediaErrorCode::DecodeFailed, "the video failed"}));
        if (!Live()) throw OperationCanceled();
    }
};

Task<> WaitOn(std::shared_ptr<Watch> watch, std::function<bool()> reached, CancellationToken token) {
    std::function<bool()> done = [watch, reached] { return reached() || watch->Failed() || !watch->Live(); };
    Task<> wait = WaitUntil(std::move(done), token);
    co_await wait;
    // The awaited state wins: a first picture and an error heard in the same frame end the wait
    // normally.
    if (!reached()) watch->ThrowIfFailed();
}

}  // namespace

Task<> WaitFirstFrame(MediaPlayer& player, CancellationToken token) {
    auto watch = std::make_shared<Watch>(player);
    // A plain pointer, since a shared one inside the Watch's own subscription could keep the Watch
    // alive. WaitOn holds the owning reference.
    Watch* w = watch.get();
    watch->firstFrameSub = player.FirstFrameReady.Subscribe([w] { w->firstFrame = true; });
    std::function<bool()> reached = [w] { return w->firstFrame; };
    return WaitOn(std::move(watch), std::move(reached), token);
}

Task<> WaitFinished(MediaPlayer& player, CancellationToken token) {
    auto watch = std::make_shared<Watch>(player);
    Watch* w = watch.get();
    std::function<bool()> reached = [w] {
        MediaPlayer* p = w->Live();
        return p && p->IsFinished();
    };
    return WaitOn(std::move(watch), std::move(reached), token);
}

}  // namespace engine
