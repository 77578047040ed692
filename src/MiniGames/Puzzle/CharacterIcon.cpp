/*
 * Keeps both picture keys and swaps the sprite between them; filled_ records the state asked for,
 * whether or not its picture could be loaded.
 */
#include "MiniGames/Puzzle/CharacterIcon.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace app {

void CharacterIcon::SetCharacter(Characters character, const std::string& emptyIcon, const std::string& fullyIcon) {
    character_ = character;
    emptyIcon_ = emptyIcon;
    fullyIcon_ = fullyIcon;
    // A slot given a new character starts again as empty, even if it was filled.
    Clear();
}

void CharacterIcon::ShowCharacter() {
    filled_ = true;
    Show(fullyIcon_);
}

void CharacterIcon::Clear() {
    filled_ = false;
    Show(emptyIcon_);
}

void CharacterIcon::Show(const std::string& key) {
    // Without a renderer or a key the present picture stays as it is.
    if (!image || key.empty()) return;
    try {
        image->SetSprite(engine::Sprite::Load(key));
    } catch (const std::exception& e) {
        engine::Log::Warning("Icon {} has no picture: {}", key, e.what());
    }
}

}  // namespace app
