#pragma once
#include <vector>

#include "MiniGames/PickingBase/BucketProgressBar.h"
#include "engine/render/SpriteRenderer.h"

namespace app {

// The berry pile in the raspberry bucket: a landed berry fades away and the pile rises one level every
// fillStep berries, as far as it has levels (index 0 is the empty bucket). It never raises OnUpdate.
class RaspberriesProgressBar : public BucketProgressBar {
public:
    engine::GameObject* raspberries = nullptr;
    float itemMoveDuration = 0.5f;
    std::vector<float> raspberriesPosition;
    std::vector<engine::SpriteRenderer*> raspberriesSprites;

    engine::Task<> UpdateProgress(int itemsCount, PickedItem* item) override;
    engine::Task<> Clear() override;
    void ChangeBucketItemsSprite(const engine::Sprite& sprite) override;

private:
    engine::Task<> MovePile(float y);
};

}  // namespace app
