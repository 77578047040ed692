/*
 * Steps along the pads by finding the current one in the list, with no index kept.
 */
#include "MiniGames/Frog/LeafsWay.h"

#include <algorithm>

namespace app::frog_game {

Leaf* LeafsWay::CurrentLeaf() {
    // Chosen on first use, because the list is filled after the component is created.
    if (!currentLeaf_ && !leaves.empty()) currentLeaf_ = leaves.front();
    return currentLeaf_;
}

Leaf* LeafsWay::NextLeaf() {
    Leaf* current = CurrentLeaf();
    auto it = std::find(leaves.begin(), leaves.end(), current);
    // The first test also covers an empty way, where the current pad is null and the search finds
    // nothing.
    if (it == leaves.end() || it + 1 == leaves.end()) return nullptr;
    return *(it + 1);
}

void LeafsWay::MoveForward() {
    Leaf* next = NextLeaf();
    if (!next) return;
    // Moved before the event, so listeners of IsFinished already find the last pad current. A
    // further call there stops at the null check and raises nothing.
    currentLeaf_ = next;
    if (currentLeaf_ == leaves.back()) IsFinished.Raise();
}

}  // namespace app::frog_game
