/*
 * Cross-fades a landscape piece between its two pictures, either of which may be missing. The
 * depth change hangs on the end of the night picture's fade, so a piece without a night picture
 * keeps its depth.
 */
#include "MiniGames/RaspberryTreasure/BackgroundElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"

namespace app {

void BackgroundElement::ChangeSprite(bool isDay) {
    if (needFadeFirst && daySprite) engine::FadeTo(*daySprite, isDay ? 1.0f : 0.0f, FadeSeconds);
    if (!nightSprite) return;
    auto fade = engine::FadeTo(*nightSprite, isDay ? 0.0f : 1.0f, FadeSeconds);
    if (!needMoveZ) return;
    engine::Ref<BackgroundElement> self(this);
    // The piece may be destroyed during the fade, hence the weak reference.
    fade.OnComplete([self, isDay] {
        if (!self) return;
        auto& t = self->GetTransform();
        engine::Vector3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, p.y, isDay ? 0.0f : 0.2f});
    });
}

}  // namespace app
