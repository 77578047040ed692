#pragma once
#include <array>

#include "MiniGames/Bath/HandleItemZone.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app::bath {

// One bubble of foam (or one tuft): a picture per tray variant, shown or hidden with its object.
class Bubble final : public engine::Component {
public:
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::array<engine::Sprite, 3> sprites;

    // Zone1 to Zone3; None keeps the picture.
    void SetSprite(HandleItemZone zone) {
        if (zone != HandleItemZone::None && spriteRenderer) spriteRenderer->SetSprite(sprites[static_cast<size_t>(zone)]);
    }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }
    void SetShown(bool shown) { GetGameObject().SetActive(shown); }
};

}  // namespace app::bath
