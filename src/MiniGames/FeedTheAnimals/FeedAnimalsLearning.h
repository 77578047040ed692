#pragma once
#include <functional>

#include "MiniGames/Blur.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/di/Deps.h"

namespace app {
class AudioService;
class IHelpHand;
}

namespace app::feed_animals {

class AnimalsContainer;
class FoodItem;
class FridgeContainer;

// The feeding tutorial, on the real fridge: under the overlay the hand fades in on the fridge item the
// squirrel asks for and taps it, and the game's own correct move feeds it to the squirrel (it counts like
// any feeding). Without such an item only the overlay comes and goes.
class FeedAnimalsLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand, AudioService, FridgeContainer, AnimalsContainer>;
    using CorrectMove = std::function<engine::Task<>(FoodItem&)>;

    Blur* blur = nullptr;
    float helpHandShowDuration = 1.0f;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService, AudioService& audioService,
                   FridgeContainer& fridge, AnimalsContainer& animalsContainer);

    MiniGameNames GameName() const override { return MiniGameNames::FeedTheAnimals; }
    void SetCorrectMoveAction(CorrectMove action) { playCorrectMove_ = std::move(action); }

protected:
    engine::Task<> DoPlay() override;

private:
    void ShowHand(FoodItem& item);

    IHelpHand* helpHand_ = nullptr;
    AudioService* audio_ = nullptr;
    FridgeContainer* fridge_ = nullptr;
    AnimalsContainer* animalsContainer_ = nullptr;
    bool detach_ = false;
    CorrectMove playCorrectMove_;
};

}  // namespace app::feed_animals
