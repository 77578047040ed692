#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class Bee;
class Flower;

// The pollination tutorial, played at every start with no flag: under the overlay the hand taps the
// demonstration flower, the bee pollinates it and flies home, the overlay lifts and the first playable
// flower appears. Its waits end with its object.
class PollinationOfFlowersLearning : public engine::Component {
public:
    using ConstructInject = engine::Deps<IHelpHand, Bee>;

    Flower* learningFlower = nullptr;
    Flower* usualFlower = nullptr;
    Blur* blur = nullptr;
    engine::GameObject* helpHandAnchor = nullptr;
    float moveDuration = 1.0f;

    void Construct(IHelpHand& helpHandService, Bee& bee) {
        helpHandService_ = &helpHandService;
        bee_ = &bee;
    }

    engine::Task<> PlayLearning();

private:
    IHelpHand* helpHandService_ = nullptr;
    Bee* bee_ = nullptr;
};

}  // namespace app
