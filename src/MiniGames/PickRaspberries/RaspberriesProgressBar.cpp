/*
 * Shows the bucket's count as the height of a berry pile, which it tweens between preset levels.
 */
#include "MiniGames/PickRaspberries/RaspberriesProgressBar.h"

#include "MiniGames/PickingBase/PickedItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

engine::Task<> RaspberriesProgressBar::MovePile(float y) {
    auto move = engine::LocalMoveYTo(raspberries->GetTransform(), y, itemMoveDuration);
    co_await move.Await(DestroyToken());
}

engine::Task<> RaspberriesProgressBar::UpdateProgress(int itemsCount, PickedItem* item) {
    // The fade is not awaited, so it runs alongside the pile's move. The item is null when the
    // bucket is only being reset.
    if (item) item->Hide().Forget();
    // The quotient is cut down to a whole level: with a fillStep of 3, seven berries give level 2.
    // A level past the end of the list leaves the pile where it is.
    size_t level = static_cast<size_t>(itemsCount / fillStep);
    if (raspberries && level < raspberriesPosition.size()) co_await MovePile(raspberriesPosition[level]);
}

engine::Task<> RaspberriesProgressBar::Clear() {
    engine::Tween::KillTweensOf(GetGameObject());
    if (raspberries && !raspberriesPosition.empty()) co_await MovePile(raspberriesPosition.front());
}

void RaspberriesProgressBar::ChangeBucketItemsSprite(const engine::Sprite& sprite) {
    for (auto* renderer : raspberriesSprites) renderer->SetSprite(sprite);
}

}  // namespace app
