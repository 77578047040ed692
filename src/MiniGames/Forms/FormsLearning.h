#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/di/Deps.h"

namespace app {

class Basket;
class Shape;

// The shape sorter's tutorial, shared by both entries ("Forms" flag): under the overlay the hand rides on a
// demonstration shape that flies into its groove; the shape then goes and does not count. Its waits end
// with its object.
class FormsLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, IHelpHand, Basket>;

    Shape* shape = nullptr;
    float moveDuration = 1.5f;
    Blur* blur = nullptr;
    float helpHandShowDuration = 1.0f;

    void Construct(ISaveLoadService& saveLoadService, IHelpHand& helpHandService, Basket& basket) {
        MiniGameLearning::Construct(saveLoadService);
        helpHandService_ = &helpHandService;
        basket_ = &basket;
    }

    MiniGameNames GameName() const override { return MiniGameNames::Forms; }

protected:
    engine::Task<> DoPlay() override;

private:
    IHelpHand* helpHandService_ = nullptr;
    Basket* basket_ = nullptr;
    bool helpHandDetach_ = false;
};

}  // namespace app
