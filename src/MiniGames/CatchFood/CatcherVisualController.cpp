/*
 * Dresses the catcher's rig for a world by swapping the sprites of its three parts. ChangeBody
 * looks up the renderers through Renderer on each call and keeps none, so a call made before the
 * rig has its data changes nothing and has to be repeated later.
 */
#include "MiniGames/CatchFood/CatcherVisualController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace app::catch_food {

engine::SpriteRenderer* CatcherVisualController::Renderer(const char* part) const {
    if (!skeleton || !skeleton->HasData()) return nullptr;
    auto* object = skeleton->PartObject(part);
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void CatcherVisualController::ChangeBody(GameMode gameMode) {
    size_t index = gameMode == GameMode::Sea ? 0 : 1;
    auto show = [&](const char* part, const std::vector<engine::Sprite>& looks) {
        auto* renderer = Renderer(part);
        // A list without an entry for this world leaves that part's picture as it was; the other
        // parts still change.
        if (renderer && index < looks.size()) renderer->SetSprite(looks[index]);
    };
    show(BodyPart, bodies);
    show(BasketTopPart, topBaskets);
    show(BasketBottomPart, bottomBaskets);
}

}  // namespace app::catch_food
