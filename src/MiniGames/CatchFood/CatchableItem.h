#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace app {
class RaspberryTreasureGift;
}

namespace app::catch_food {

class FallingItem;

// One falling item: a gift (correct) or a picture of something else (wrong). A caught gift stops where it
// was caught and the item goes once the bar has taken the gift out of it, so the gift's flight never
// starts from a destroyed item; a caught wrong item shows its "Wrong" picture behind the catcher and
// falls on.
class CatchableItem : public engine::Component {
public:
    static constexpr int BehindOrder = -6;

    RaspberryTreasureGift* giftView = nullptr;
    FallingItem* fallingItem = nullptr;
    engine::Collider2D* collider = nullptr;
    bool isCorrect = false;
    // The gift's renderers (one per look).
    std::vector<engine::SpriteRenderer*> skeletons;
    std::vector<engine::Sprite> sprites;
    std::vector<engine::Sprite> wrongSprites;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    RaspberryTreasureGift* GiftView() const { return giftView; }
    bool IsCorrect() const { return isCorrect; }
    int SpritesCount() const { return static_cast<int>(sprites.size()); }
    bool IsCaught() const { return caught_; }

    void OnCaught();
    void Boost();
    void SetSortingOrder();
    void ActivateWithSprite(int spriteIndex);
    void ActivateWithGift(int stage);
    void SetWrongSprite();

protected:
    void Update() override;

private:
    bool caught_ = false;
};

}  // namespace app::catch_food
