#pragma once
#include <string>

#include "MiniGames/MiniGameNames.h"
#include "Services/SceneLoad/Scenes.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/tasks/Task.h"

namespace app {

// Loads and unloads scenes by name for the application states. A load of the scene that is already the
// active one (the last loaded alone) completes at once; unknown names and unloads of scenes that are not
// loaded fail the task. No state of its own.
class SceneLoadService {
public:
    static constexpr const char* MiniGameSuffix = "MiniGame";

    engine::Task<> LoadScene(Scenes scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    engine::Task<> UnloadScene(Scenes scene);
    engine::Task<> LoadMiniGame(MiniGameNames miniGame, engine::LoadSceneMode mode = engine::LoadSceneMode::Additive);
    engine::Task<> UnloadMiniGame(MiniGameNames miniGame);

    engine::Task<> Load(std::string sceneName, engine::LoadSceneMode mode);
    engine::Task<> Unload(std::string sceneName);

    static std::string SceneName(Scenes scene);
    static std::string MiniGameSceneName(MiniGameNames miniGame);
};

}  // namespace app
