/*
 * Loads the picture before touching the renderer, so a failed load keeps the old one. The
 * exception stops here and the caller gets no sign of it.
 */
#include "MiniGames/ColorSort/BackgroundController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace app::color_sort {

void BackgroundController::SetBackground(const std::string& sprite) {
    if (!background) return;
    try {
        background->SetSprite(engine::Sprite::Load(sprite));
    } catch (const std::exception& e) {
        engine::Log::Warning("The sorting background {} cannot be shown: {}", sprite, e.what());
    }
}

}  // namespace app::color_sort
