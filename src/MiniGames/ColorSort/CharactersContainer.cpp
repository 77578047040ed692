/*
 * Builds a level's characters, finds them by category and removes them again. Spawn only appends,
 * so Clear belongs between two levels; otherwise Get, which returns the first live match, could
 * hand out a character of the earlier level.
 */
#include "MiniGames/ColorSort/CharactersContainer.h"

#include <stdexcept>
#include <string>

#include "MiniGames/ColorSort/Character.h"
#include "engine/scene/Transform.h"

namespace app::color_sort {

void CharactersContainer::Spawn(const ColorSortLevelConfig& config) {
    // Both checks come before the first build, so three characters for two anchors throw without
    // leaving a half-filled level.
    if (config.characters.size() > anchors.size()) throw std::out_of_range("more characters than character anchors");
    if (!builder) throw std::logic_error("CharactersContainer has no character builder");
    for (size_t n = 0; n < config.characters.size(); ++n) {
        const auto& [type, characterTemplate] = config.characters[n];
        Character& character = builder(type, characterTemplate, *anchors[n]);
        character.colorType = type;
        character.GetTransform().SetParent(&anchors[n]->GetTransform(), false);
        character.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        characters_.emplace_back(type, engine::Ref<Character>(&character));
    }
}

Character& CharactersContainer::Get(ColorType type) const {
    for (const auto& [t, character] : characters_) {
        // A character destroyed elsewhere leaves an empty reference, which counts as not found.
        if (t == type && character) return *character.Get();
    }
    throw std::out_of_range("no character for " + std::string(ToString(type)));
}

void CharactersContainer::Clear() {
    for (auto& [type, character] : characters_) {
        if (auto* c = character.Get()) c->GetGameObject().Destroy();
    }
    characters_.clear();
}

}  // namespace app::color_sort
