#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class DiContainer;
class GameObject;
}  // namespace engine

namespace app {

// The developer panel of a --dev run: columns of buttons along the left edge, kept across scene changes,
// that change to every application state (and back to the previous one), open every pop-up view, start
// every mini-game (as the map does, first in a random loop) and open the developer test scene, so each can
// be reached before the screens that lead there exist. While a game scene is loaded, the panel also has
// buttons that finish and close that game.
class DeveloperPanel {
public:
    // The panel's first-column rows where the game buttons go.
    static constexpr int GameRow = 9;

    // Builds the panel in the persistent scene, its buttons injected from `project`, and registers the
    // developer test scene when it is not registered yet.
    static engine::GameObject& Create(engine::DiContainer& project);

    // Where the panel puts the button of a row and column, in world units of its full-screen camera.
    static engine::Vector3 CellPosition(int row, int column);
};

}  // namespace app
