#pragma once
#include "MiniGames/Blur.h"
#include "MiniGames/IHelpHand.h"
#include "MiniGames/MiniGameLearning.h"
#include "engine/di/Deps.h"

namespace app::fishing {

class Customer;
class HelpHandAnchor;
class Sea;

// The fishing tutorial, once: under the overlay one fish swims in, the customer asks for it, the hand
// follows it and taps, and the tap is made for the child, so the real catch runs; 1.5 s later the overlay
// starts to lift. Its waits end with its object.
class FishingLearning : public MiniGameLearning {
public:
    using ConstructInject = engine::Deps<ISaveLoadService, Sea, Customer, IHelpHand>;

    HelpHandAnchor* handAnchor = nullptr;
    Blur* blur = nullptr;

    void Construct(ISaveLoadService& saveLoadService, Sea& sea, Customer& customer, IHelpHand& helpHandService) {
        MiniGameLearning::Construct(saveLoadService);
        sea_ = &sea;
        customer_ = &customer;
        helpHandService_ = &helpHandService;
    }

    MiniGameNames GameName() const override { return MiniGameNames::Fishing; }

protected:
    engine::Task<> DoPlay() override;

private:
    Sea* sea_ = nullptr;
    Customer* customer_ = nullptr;
    IHelpHand* helpHandService_ = nullptr;
};

}  // namespace app::fishing
