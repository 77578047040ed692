#pragma once

namespace engine {
class DiContainer;
class GameObject;
}  // namespace engine

namespace app {

// The developer panel of a --dev run: a column of buttons along the left edge, kept across scene changes,
// that change to every application state, open every pop-up view and start every mini-game (as the map
// does, first in a random loop), so each can be reached before the screens that lead there exist.
class DeveloperPanel {
public:
    // Builds the panel in the persistent scene, its buttons injected from `project`.
    static engine::GameObject& Create(engine::DiContainer& project);
};

}  // namespace app
