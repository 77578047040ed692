#pragma once
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Services/SaveLoad/ISaveLoadService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class Carrot;

// Puts the tutorial's carrot on the scene exactly when the tutorial will run (the onboarding's game, or a
// normal game whose tutorial was never played), and the regular carrot otherwise. It reads the tutorial
// flag itself, under the key the tutorial writes.
class LearningCarrotManager : public engine::Component {
public:
    static constexpr const char* LearningFlagKey = "PickCarrots_Learning_IsPlayed";
    using ConstructInject = engine::Deps<ISaveLoadService, PickCarrotsConfig>;

    Carrot* carrot = nullptr;
    Carrot* learningCarrot = nullptr;

    void Construct(ISaveLoadService& saveLoadService, PickCarrotsConfig& pickCarrotsConfig) {
        saveLoadService_ = &saveLoadService;
        pickCarrotsConfig_ = &pickCarrotsConfig;
    }

    engine::Task<> CheckCarrot();

protected:
    void Awake() override { CheckCarrot().Forget(); }

private:
    ISaveLoadService* saveLoadService_ = nullptr;
    PickCarrotsConfig* pickCarrotsConfig_ = nullptr;
};

}  // namespace app
