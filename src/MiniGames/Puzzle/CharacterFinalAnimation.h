#pragma once
#include <vector>

#include "MiniGames/Puzzle/Characters.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// A character's show-and-hide picture for the scene's own content: Play shows the object for `duration`
// seconds. The wait ends with the object.
class CharacterFinalAnimation : public engine::Component {
public:
    float duration = 1.833f;
    Characters character = Characters::Undefine;

    Characters Character() const { return character; }
    engine::Task<> Play();
};

using CharacterFinalAnimations = std::vector<CharacterFinalAnimation*>;

}  // namespace app
