/*
 * Lowers an active item by speed times the frame time: at speed 3, a 0.02 s frame moves it 0.06
 * units.
 */
#include "MiniGames/CatchFood/FallingItem.h"

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::catch_food {

void FallingItem::Update() {
    if (!isActive_) return;
    auto& t = GetTransform();
    engine::Vector3 p = t.Position();
    p.y -= speed * engine::Runtime::Current().GetTime().deltaTime;
    t.SetPosition(p);
    if (p.y < BottomY) GetGameObject().Destroy();
}

}  // namespace app::catch_food
