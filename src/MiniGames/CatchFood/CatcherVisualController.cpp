#include "MiniGames/CatchFood/CatcherVisualController.h"

#include "engine/render/SpriteRenderer.h"

namespace app::catch_food {
namespace {

void Show(engine::SpriteRenderer* renderer, const std::vector<engine::Sprite>& looks, size_t index) {
    if (renderer && index < looks.size()) renderer->SetSprite(looks[index]);
}

}  // namespace

void CatcherVisualController::ChangeBody(GameMode gameMode) {
    size_t index = gameMode == GameMode::Sea ? 0 : 1;
    Show(body, bodies, index);
    Show(basketTop, topBaskets, index);
    Show(basketBottom, bottomBaskets, index);
}

}  // namespace app::catch_food
