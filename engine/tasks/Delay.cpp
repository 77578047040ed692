/*
 * Describes each wait as a due time, a frame number or a predicate and awaits it through
 * WaitAwaiter, leaving the scheduler to resume it. Tasks start at once, so a delay counts from the
 * call, not from the co_await on its task.
 */
#include "engine/tasks/Delay.h"

#include "engine/tasks/WaitAwaiter.h"

namespace engine {
namespace {

std::shared_ptr<TaskScheduler::Wait> NewWait(TaskScheduler::Wait::Kind kind) {
    auto w = std::make_shared<TaskScheduler::Wait>();
    w->kind = kind;
    return w;
}

}  // namespace

Task<> Delay(double seconds, CancellationToken token) { return Delay(seconds, TimeKind::Scaled, std::move(token)); }

Task<> Delay(double seconds, TimeKind kind, CancellationToken token) {
    auto w = NewWait(TaskScheduler::Wait::Kind::Time);
    const Time& t = Runtime::Current().GetTime();
    w->timeKind = kind;
    w->due = (kind == TimeKind::Scaled ? t.time : t.unscaledTime) + seconds;
    WaitAwaiter awaiter{std::move(w), std::move(token)};
    co_await awaiter;
}

Task<> DelayFrames(int frames, CancellationToken token) {
    auto w = NewWait(TaskScheduler::Wait::Kind::Frame);
    // Counts below 1 become 1: at frame 100, DelayFrames(0) waits for frame 101 and DelayFrames(3)
    // for frame 103.
    w->frame = Runtime::Current().GetTime().frameCount + static_cast<uint64_t>(frames < 1 ? 1 : frames);
    WaitAwaiter awaiter{std::move(w), std::move(token)};
    co_await awaiter;
}

Task<> NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // Checked first, so a cancelled token ends the wait even when the condition already holds.
    token.ThrowIfCancellationRequested();
    if (condition()) co_return;
    auto w = NewWait(TaskScheduler::Wait::Kind::Predicate);
    w->done = std::move(condition);
    WaitAwaiter awaiter{std::move(w), std::move(token)};
    co_await awaiter;
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    auto negated = [c = std::move(condition)] { return !c(); };
    return WaitUntil(std::move(negated), std::move(token));
}

}  // namespace engine
