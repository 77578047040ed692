/*
 * Swaps one renderer's picture between two sprites and shows the carpet only with the room. Both
 * setters can be called repeatedly and in either order, since each sets the full state.
 */
#pragma once
#include "MiniGames/Bath/IBackgroundSetter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app::bath {

// The bath scene's backdrop: the bathroom, or the room with its carpet.
class BackgroundSetter final : public engine::Component, public IBackgroundSetter {
public:
    // Must be set before either setter runs; the carpet may stay null.
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Sprite spriteRoom;
    engine::Sprite spriteBath;
    engine::GameObject* spriteCarpet = nullptr;

    void SetRoom() override {
        spriteRenderer->SetSprite(spriteRoom);
        if (spriteCarpet) spriteCarpet->SetActive(true);
    }
    void SetBath() override {
        spriteRenderer->SetSprite(spriteBath);
        if (spriteCarpet) spriteCarpet->SetActive(false);
    }
};

}  // namespace app::bath
