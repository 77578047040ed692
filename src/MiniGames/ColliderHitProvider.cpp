/*
 * Gives the event system the objects under a point, registered from OnEnable to OnDisable. Hits
 * are appended, so what the caller's list already holds stays.
 */
#include "MiniGames/ColliderHitProvider.h"

#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"

namespace app {

void ColliderHitProvider::OverlapPointAll(engine::Vector2 world, std::vector<engine::GameObject*>& hits) {
    // The argument is a layer mask, not a layer number: layer 8 becomes 1 << 8 = 256.
    for (auto* c : engine::Physics2D::Current().OverlapPointAll(world, 1 << PressableLayer)) {
        if (&c->GetGameObject().GetScene() == &GetGameObject().GetScene()) hits.push_back(&c->GetGameObject());
    }
}

void ColliderHitProvider::OnEnable() { engine::EventSystem::Current().AddHitProvider(*this); }

void ColliderHitProvider::OnDisable() { engine::EventSystem::Current().RemoveHitProvider(*this); }

}  // namespace app
