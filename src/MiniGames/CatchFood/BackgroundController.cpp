/*
 * Switches the scenery to its space look; other modes leave it untouched. Every piece is optional:
 * a missing reference, or a sprite list without an entry 1, skips that swap alone.
 */
#include "MiniGames/CatchFood/BackgroundController.h"

#include "MiniGames/CatchFood/EnvironmentMover.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace app::catch_food {

void BackgroundController::ChangeBackground(GameMode gameMode) {
    if (gameMode != GameMode::Space) return;
    if (seaAnimation) seaAnimation->SetActive(false);
    if (backgroundRenderer && backgroundSprites.size() > 1) backgroundRenderer->SetSprite(backgroundSprites[1]);
    if (bottomRenderer && bottomSprites.size() > 1) bottomRenderer->SetSprite(bottomSprites[1]);
    if (environmentMover) environmentMover->RespawnUfoOnly();
}

}  // namespace app::catch_food
