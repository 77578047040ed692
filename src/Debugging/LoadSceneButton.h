#pragma once
#include <cstdint>
#include <string>

#include "UI/Buttons/UIButton.h"

namespace app {

// Loads the scene with build index `sceneIndex` (its place in the scene catalogue's registration order) on
// its own, straight through the scene manager: no state change and no loading service. The action starts the
// load and ends; an index outside the catalogue fails it with std::out_of_range before anything is unloaded.
class LoadSceneButton : public UIButton {
public:
    std::int32_t sceneIndex = 0;

    // The scene of a build index; throws std::out_of_range when there is none.
    static const std::string& SceneNameAt(std::int32_t buildIndex);
    // The build index of a registered scene; throws std::out_of_range when it is not registered.
    static std::int32_t BuildIndexOf(const std::string& sceneName);

protected:
    engine::Task<> DoClickAction() override;
};

}  // namespace app
