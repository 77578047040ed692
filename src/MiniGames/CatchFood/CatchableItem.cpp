/*
 * Handles one falling item from its start, through the catch, to its removal or its place behind
 * the scenery. The spawner's templates fill in its pointers, then one of the two Activate methods
 * picks the look and starts the fall. OnCaught marks the item, and for a gift Update then waits
 * for the gift to leave before it destroys the object. Most pointers are checked before use, since
 * a gift has no sprite renderer and a wrong item has no gift.
 */
#include "MiniGames/CatchFood/CatchableItem.h"

#include <string>

#include "MiniGames/CatchFood/FallingItem.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::catch_food {

// Switching the collider off keeps the same item from being caught twice.
void CatchableItem::OnCaught() {
    if (collider) collider->SetEnabled(false);
    caught_ = true;
    if (isCorrect && fallingItem) fallingItem->Stop();
}

void CatchableItem::Update() {
    // The bar has taken the gift out (or it went): nothing of the item is left to show.
    if (caught_ && isCorrect && (!giftView || giftView->GetTransform().Parent() != &GetTransform()))
        GetGameObject().Destroy();
}

void CatchableItem::Boost() {
    if (fallingItem) fallingItem->Boost();
}

void CatchableItem::SetSortingOrder() {
    for (auto* renderer : skeletons) {
        if (renderer) renderer->SetSortingOrder(BehindOrder);
    }
    if (spriteRenderer) spriteRenderer->SetSortingOrder(BehindOrder);
}

void CatchableItem::ActivateWithSprite(int spriteIndex) {
    if (spriteRenderer && spriteIndex >= 0 && spriteIndex < SpritesCount()) {
        spriteRenderer->SetSprite(sprites[static_cast<size_t>(spriteIndex)]);
        // With five pictures this concerns just the last one, index 4.
        if (spriteIndex >= 4) spriteRenderer->GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
    }
    if (fallingItem) fallingItem->Activate();
}

void CatchableItem::ActivateWithGift(int stage) {
    if (!giftView) return;
    giftView->ActivateMove(stage);
    if (fallingItem) fallingItem->Activate();
}

void CatchableItem::SetWrongSprite() {
    if (!spriteRenderer) return;
    std::string wanted = spriteRenderer->GetSprite().Name();
    // "Boot_Default" becomes "Boot_Wrong". The search goes on 5 characters later, past the
    // inserted "Wrong".
    for (size_t at = wanted.find("Default"); at != std::string::npos; at = wanted.find("Default", at + 5))
        wanted.replace(at, 7, "Wrong");
    engine::Sprite shown;
    for (const auto& sprite : wrongSprites) {
        if (sprite.Name() == wanted) {
            shown = sprite;
            break;
        }
    }
    spriteRenderer->SetSprite(shown);
    spriteRenderer->SetSortingOrder(BehindOrder);
}

}  // namespace app::catch_food
