#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace app {

class PickedItem;

// Every item of a picking game, shown or hidden, and one picture per stage (empty when the game has one
// stage). ShowItems(stage) needs a picture for that stage.
class ItemsContainer : public engine::Component {
public:
    std::vector<PickedItem*> items;
    std::vector<engine::Sprite> sprites;

    const std::vector<PickedItem*>& Items() const { return items; }
    const std::vector<engine::Sprite>& Sprites() const { return sprites; }

    // Every item back on its place with the stage's picture; each is pickable once its fade-in has ended.
    void ShowItems(int state);
};

}  // namespace app
