/*
 * Turns scene and game values into scene names and hands these to the engine's current scene
 * manager. The typed calls just pick the name and return the task of Load or Unload, so the
 * active-scene check in Load covers scenes and games alike.
 */
#include "Services/SceneLoad/SceneLoadService.h"

#include "engine/scene/SceneManager.h"

namespace app {

engine::Task<> SceneLoadService::LoadScene(Scenes scene, engine::LoadSceneMode mode) {
    return Load(SceneName(scene), mode);
}

engine::Task<> SceneLoadService::UnloadScene(Scenes scene) { return Unload(SceneName(scene)); }

engine::Task<> SceneLoadService::LoadMiniGame(MiniGameNames miniGame, engine::LoadSceneMode mode) {
    return Load(MiniGameSceneName(miniGame), mode);
}

engine::Task<> SceneLoadService::UnloadMiniGame(MiniGameNames miniGame) {
    return Unload(MiniGameSceneName(miniGame));
}

// The name is taken by value so that the coroutine owns it; a reference to the caller's temporary
// would dangle once the load suspends.
engine::Task<> SceneLoadService::Load(std::string sceneName, engine::LoadSceneMode mode) {
    auto& manager = engine::SceneManager::Current();
    // With no active scene the load goes ahead. A scene that is loaded but not active isn't caught
    // here and goes to the manager again.
    if (auto* active = manager.GetActiveScene(); active && active->Name() == sceneName) co_return;
    co_await manager.LoadScene(std::move(sceneName), mode);
}

engine::Task<> SceneLoadService::Unload(std::string sceneName) {
    co_await engine::SceneManager::Current().UnloadScene(std::move(sceneName));
}

std::string SceneLoadService::SceneName(Scenes scene) { return std::string(ToString(scene)); }

std::string SceneLoadService::MiniGameSceneName(MiniGameNames miniGame) {
    // A value named X gives the scene name XMiniGame.
    return std::string(ToString(miniGame)) + MiniGameSuffix;
}

}  // namespace app
