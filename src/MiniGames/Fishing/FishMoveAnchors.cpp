/*
 * Turns a marker into its world position; an unset marker gives the zero vector instead of a
 * crash.
 */
#include "MiniGames/Fishing/FishMoveAnchors.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::fishing {

engine::Vector3 FishMoveAnchors::At(const engine::GameObject* anchor) {
    return anchor ? anchor->GetTransform().Position() : engine::Vector3{};
}

}  // namespace app::fishing
