#pragma once
#include <string>
#include <vector>

#include "MiniGames/Puzzle/Characters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace app {

// One slot of the progress row: the character's empty picture until ShowCharacter fills it. A picture
// that cannot be loaded is left out with a warning.
class CharacterIcon : public engine::Component {
public:
    engine::SpriteRenderer* image = nullptr;

    Characters Character() const { return character_; }
    bool IsFilled() const { return filled_; }

    void SetCharacter(Characters character, const std::string& emptyIcon, const std::string& fullyIcon);
    void ShowCharacter();
    void Clear();

private:
    void Show(const std::string& key);

    Characters character_ = Characters::Undefine;
    std::string emptyIcon_;
    std::string fullyIcon_;
    bool filled_ = false;
};

using CharacterIcons = std::vector<CharacterIcon*>;

}  // namespace app
