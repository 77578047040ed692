/*
 * Turns a numeric build index into a scene name and starts that scene's load without waiting for
 * it. The index is a position in the catalogue's registration order, so registering a scene
 * earlier in that order shifts the number of the ones after it.
 */
#include "Debugging/LoadSceneButton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneCatalog.h"
#include "engine/scene/SceneManager.h"

namespace app {

const std::string& LoadSceneButton::SceneNameAt(std::int32_t buildIndex) {
    const auto& order = engine::SceneCatalog::Current().BuildOrder();
    // With three scenes registered, 0 to 2 pass and 3 throws. The sign is tested before the cast,
    // which would turn -1 into a huge unsigned value.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= order.size())
        throw std::out_of_range("No scene has build index " + std::to_string(buildIndex) + " (there are " +
                                std::to_string(order.size()) + ")");
    return order[static_cast<size_t>(buildIndex)];
}

std::int32_t LoadSceneButton::BuildIndexOf(const std::string& sceneName) {
    const auto& order = engine::SceneCatalog::Current().BuildOrder();
    auto it = std::find(order.begin(), order.end(), sceneName);
    if (it == order.end()) throw std::out_of_range("The scene \"" + sceneName + "\" is not registered");
    // The distance from the start is the index: in the order A, B, C, the name C gives 2, which
    // SceneNameAt turns back into C.
    return static_cast<std::int32_t>(it - order.begin());
}

engine::Task<> LoadSceneButton::DoClickAction() {
    const std::string& name = SceneNameAt(sceneIndex);
    // The action ends at once; the load runs on by itself (a failure of it is logged).
    engine::SceneManager::Current().LoadScene(name, engine::LoadSceneMode::Single).Forget();
    // This makes the function a coroutine although it awaits nothing, so an exception from
    // SceneNameAt ends up in the returned task.
    co_return;
}

}  // namespace app
