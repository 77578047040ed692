#pragma once
#include <cstdint>

#include "Cartoons/CartoonsParts/ICartoonCurtain.h"
#include "Onboarding/Transition.h"
#include "engine/scene/Ref.h"

namespace app {

// The cartoon scene's Transition as the cartoon's curtain. An opening asked for while the curtain is closed
// waits one frame before it moves: a close asked for in the same frame (a mini-game part right after a
// question) drops it, so the curtain stays shut for the game instead of opening and closing at once with two
// curtain sounds. Without its Transition (the scene has gone) nothing moves and the curtain reads as open.
class TransitionCurtain final : public ICartoonCurtain {
public:
    explicit TransitionCurtain(engine::Ref<Transition> transition) : transition_(transition) {}

    engine::Task<> PlayIn() override;
    engine::Task<> PlayOut() override;
    bool IsShovingNow() const override;

private:
    engine::Ref<Transition> transition_;
    uint64_t requests_ = 0;
};

}  // namespace app
