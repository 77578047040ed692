#pragma once
#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace app::frog_game {

// One lily pad of the frog's way. A press that finds it unblocked marks it tapped and raises OnClick, also
// on a pad that is not the next one; a blocked pad ignores presses.
class Leaf : public engine::Component, public engine::IPointerDownHandler {
public:
    // Read by the idle hint: the pad the frog starts on is marked in the scene.
    bool IsClicked = false;

    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    // The press, whoever makes it (the child or the tutorial).
    void Press();

    engine::Event<Leaf&> OnClick;

private:
    bool block_ = false;
};

}  // namespace app::frog_game
