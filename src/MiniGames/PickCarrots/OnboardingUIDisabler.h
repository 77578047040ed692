#pragma once
#include <vector>

#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Hides the scene objects the onboarding's carrot game leaves out; in a normal game it does nothing.
class OnboardingUIDisabler : public engine::Component {
public:
    using ConstructInject = engine::Deps<PickCarrotsConfig>;

    std::vector<engine::GameObject*> disablingObjects;

    void Construct(PickCarrotsConfig& pickCarrotsConfig) { pickCarrotsConfig_ = &pickCarrotsConfig; }

protected:
    void Awake() override;

private:
    PickCarrotsConfig* pickCarrotsConfig_ = nullptr;
};

}  // namespace app
