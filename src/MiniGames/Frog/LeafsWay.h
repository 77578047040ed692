#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app::frog_game {

class Leaf;

// The pads in path order and the one the frog is on (the first until it moves). IsFinished is raised when
// MoveForward reaches the last pad.
class LeafsWay : public engine::Component {
public:
    std::vector<Leaf*> leaves;

    const std::vector<Leaf*>& Leaves() const { return leaves; }
    // Null only for a way without pads.
    Leaf* CurrentLeaf();
    // The pad after the current one; null on the last pad.
    Leaf* NextLeaf();
    void MoveForward();

    engine::Event<> IsFinished;

private:
    Leaf* currentLeaf_ = nullptr;
};

}  // namespace app::frog_game
