#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace app {

// A piece of the landscape with a day and a night picture laid over each other; the change cross-fades
// them over 2 s (the day picture only when `needFadeFirst`) and, with `needMoveZ`, puts the piece at
// depth 0 by day and 0.2 by night once the fade is over.
class BackgroundElement : public engine::Component {
public:
    static constexpr float FadeSeconds = 2.0f;

    engine::SpriteRenderer* daySprite = nullptr;
    engine::SpriteRenderer* nightSprite = nullptr;
    bool needMoveZ = false;
    bool needFadeFirst = true;

    void DoDay() { ChangeSprite(true); }
    void DoNight() { ChangeSprite(false); }
    void ChangeSprite(bool isDay);
};

}  // namespace app
