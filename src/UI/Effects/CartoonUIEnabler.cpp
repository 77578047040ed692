/*
 * Subscribes on waking to the player's first-frame event and turns the picture white when it
 * fires.
 */
#include "UI/Effects/CartoonUIEnabler.h"

#include "engine/render/Graphic.h"
#include "engine/video/MediaPlayer.h"

namespace app {

void CartoonUIEnabler::Awake() {
    if (mediaPlayer) firstFrame_ = mediaPlayer->FirstFrameReady.Subscribe([this] { EnableUI(); });
}

void CartoonUIEnabler::EnableUI() {
    if (engine::Graphic* picture = ugui.Get()) picture->SetColor(engine::Color::White());
}

}  // namespace app
