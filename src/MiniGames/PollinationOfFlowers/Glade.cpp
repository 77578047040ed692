/*
 * Each flower's OnPollinated leads to a fresh check of the whole glade, and the first check that
 * finds no flower left raises OnGladeCompleted.
 */
#include "MiniGames/PollinationOfFlowers/Glade.h"

#include <algorithm>

#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "engine/scene/Transform.h"

namespace app {

engine::Vector3 Glade::StartBeePosition() const { return GetTransform().Position() + startBeePositionOffset; }

bool Glade::IsCompleted() const {
    return std::all_of(flowers.begin(), flowers.end(), [](const Flower* f) { return f->IsPollinated(); });
}

void Glade::CheckCompleted() {
    if (reported_ || !IsCompleted()) return;
    // Set before raising, so a listener that calls back into CheckCompleted cannot raise the event
    // twice.
    reported_ = true;
    OnGladeCompleted.Raise(*this);
}

void Glade::Awake() {
    for (auto* flower : flowers) subscriptions_.push_back(flower->OnPollinated.Subscribe([this] { CheckCompleted(); }));
}

void Glade::OnDestroy() { subscriptions_.clear(); }

}  // namespace app
