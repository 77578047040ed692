/*
 * Keeps an outline's two sprites and a found flag, and switches the drawn sprite together with the
 * flag. Setup has to come first, as it supplies the sprites, and it leaves the shape empty. The
 * flag changes even when there is no renderer.
 */
#include "MiniGames/FindNumbers/NumberShape.h"

#include "engine/render/SpriteRenderer.h"

namespace app {

void NumberShape::Setup(engine::Sprite spriteEmpty, engine::Sprite spriteFull) {
    spriteEmpty_ = std::move(spriteEmpty);
    spriteFull_ = std::move(spriteFull);
    SetEmpty();
}

void NumberShape::SetFull() {
    isFull_ = true;
    if (spriteRenderer) spriteRenderer->SetSprite(spriteFull_);
}

void NumberShape::SetEmpty() {
    isFull_ = false;
    if (spriteRenderer) spriteRenderer->SetSprite(spriteEmpty_);
}

}  // namespace app
