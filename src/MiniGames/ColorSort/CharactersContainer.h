#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "MiniGames/ColorSort/ColorSortLevelConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace app::color_sort {

class Character;

// The characters of the current level, one per category, each at its anchor in the level's authored order.
class CharactersContainer : public engine::Component {
public:
    // Builds a character's object tree under `anchor` and returns its Character.
    using Builder = std::function<Character&(ColorType, const CharacterTemplate&, engine::GameObject& anchor)>;

    std::vector<engine::GameObject*> anchors;
    Builder builder;

    // Throws std::out_of_range when the level has more characters than there are anchors.
    void Spawn(const ColorSortLevelConfig& config);
    // Throws std::out_of_range for a category without a character (an error of the level data).
    Character& Get(ColorType type) const;
    void Clear();
    size_t Count() const { return characters_.size(); }

private:
    std::vector<std::pair<ColorType, engine::Ref<Character>>> characters_;
};

}  // namespace app::color_sort
