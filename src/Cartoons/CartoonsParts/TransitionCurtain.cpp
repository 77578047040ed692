#include "Cartoons/CartoonsParts/TransitionCurtain.h"

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> TransitionCurtain::PlayIn() {
    // A later request drops an opening that is still waiting for its frame.
    ++requests_;
    Transition* transition = transition_.Get();
    if (!transition) {
        engine::Log::Error("Transition is null");
        co_return;
    }
    // Already closed (and any opening on its way dropped): nothing moves.
    if (transition->IsShovingNow()) co_return;
    co_await transition->PlayIn();
}

engine::Task<> TransitionCurtain::PlayOut() {
    const uint64_t request = ++requests_;
    if (!transition_) co_return;
    engine::CancellationToken token = transition_->DestroyToken();
    co_await engine::NextFrame(token);
    if (request != requests_) co_return;
    if (Transition* transition = transition_.Get()) co_await transition->PlayOut();
}

bool TransitionCurtain::IsShovingNow() const {
    Transition* transition = transition_.Get();
    return transition && transition->IsShovingNow();
}

}  // namespace app
