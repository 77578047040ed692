/*
 * Appends the objects whose colliders contain a world point, in the order Physics2D returns them.
 */
#include "engine/physics/ColliderHitProvider.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void ColliderHitProvider::OverlapPointAll(Vector2 world, std::vector<GameObject*>& hits) {
    auto* physics = runtime_.FindService<Physics2D>();
    if (!physics) return;
    // Duplicates are sought only among this call's own entries, so whatever the list already held
    // is left alone.
    size_t first = hits.size();
    for (Collider2D* c : physics->OverlapPointAll(world)) {
        GameObject* o = &c->GetGameObject();
        if (std::find(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end(), o) == hits.end()) hits.push_back(o);
    }
}

}  // namespace engine
