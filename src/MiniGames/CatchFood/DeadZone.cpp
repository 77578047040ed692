/*
 * Tells a CatchableItem that enters the trigger to change its sorting order; a collider without
 * one is ignored.
 */
#include "MiniGames/CatchFood/DeadZone.h"

#include "MiniGames/CatchFood/CatchableItem.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace app::catch_food {

void DeadZone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* item = other.GetComponent<CatchableItem>()) item->SetSortingOrder();
}

}  // namespace app::catch_food
